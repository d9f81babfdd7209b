#pragma once

// Levels of the editor's node tree. A plug-in reports the level its node type lives on.
enum RLevel {
    RLevelRoot = 0,    ///< the invisible top of the tree
    RLevelScreen = 1,  ///< reserved for a screen above the programs
    RLevelProgram = 2, ///< a program: a page of areas shown together
    RLevelArea = 3,    ///< a rectangle of the screen holding content nodes
    RLevelContent = 4, ///< a content item that plays inside an area
    RLevelOther = 5    ///< anything else (the interface default)
};

#pragma once

#include <QString>

class SceneBuilder;

// The program animtext-render plays when it is given nothing to play: a small sign of two areas
// whose items show entrance effects, fills and neon backgrounds, and a ticker that scrolls below.
class DemoProgram
{
public:
    static bool Build(SceneBuilder &builder, QString *error);
};

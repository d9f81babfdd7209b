#pragma once

// The type of an Animation node: its type(), the plug-in's type() and "Type" in its metadata, and
// the "type" of its node in saved programs. Never change it: programs and the editor find the
// plug-in by it.
namespace Ro::RNodeAnimationText {

constexpr char AnimationNodeType[] = "RO_animationText_Plugin";

} // namespace Ro::RNodeAnimationText

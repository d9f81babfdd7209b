/*
 * Effect node that keeps a neon effect number and a GIF path as attributes, set without the change
 * signal. InitDataTwo stores effect 1 only when no effect is stored, so a value read from a file
 * is kept.
 */
#include "RNeonNodeBase.h"

namespace Ro {

const char *const RNeonNodeBase::NeonEffectKey = "NeonEffect";
const char *const RNeonNodeBase::NeonGifPathKey = "NeonCurrentGif";

RNeonNodeBase::RNeonNodeBase(QObject *parent)
    : REffectNode(parent)
{}

RNeonNodeBase::~RNeonNodeBase() = default;

void RNeonNodeBase::SetNeonEffect(int number)
{
    SetAttribute(QLatin1String(NeonEffectKey), number, false);
}

int RNeonNodeBase::GetNeonEffect() const
{
    // Reads 0 when no effect is stored or the stored text is not a number.
    return GetAttributeToInt(QLatin1String(NeonEffectKey));
}

void RNeonNodeBase::SetNeonGifPath(const QString &path)
{
    SetAttribute(QLatin1String(NeonGifPathKey), path, false);
}

QString RNeonNodeBase::GetNeonGifPath() const
{
    return GetAttribute(QLatin1String(NeonGifPathKey));
}

void RNeonNodeBase::InitDataTwo()
{
    if (!HasAttribute(QLatin1String(NeonEffectKey)))
        SetNeonEffect(1);
}

} // namespace Ro

#include "RGifEdit.h"

// Placeholder until the giflib writer lands.
namespace Ro {

RGifEdit::RGifEdit() = default;
void RGifEdit::SetSize(const QSize &size)
{
    m_size = size;
}
void RGifEdit::SetGifPathIn(const QString &path)
{
    m_in = path;
}
void RGifEdit::SetGifPathOut(const QString &path)
{
    m_out = path;
}
bool RGifEdit::ScaledSize()
{
    m_error = QStringLiteral("not available yet");
    return false;
}

} // namespace Ro

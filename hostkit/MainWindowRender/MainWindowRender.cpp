#include "MainWindowRender.h"

// Placeholder until the display library lands: it creates nothing.
quint32 CreateTexture(int, int)
{
    return 0;
}
void UpdateTextureData(quint32, const uchar *, int, int) {}
void FreeTexture(quint32) {}
quint32 CreatePictureSession(int, const quint32 *, int, const int *, const int *, quint32)
{
    return 0;
}
void AddPictureSession(quint32, quint32, int) {}
void UpdatePictureSessionFillType(quint32, quint32, int) {}
void RemovePictureSession(quint32, quint32) {}
void FreePictureSession(quint32) {}
int GeteffectDuration(int, int, int, int)
{
    return 0;
}
quint32 CreateRenderWindow(int, int)
{
    return 0;
}
void DestroyRenderWindow(quint32) {}
QImage ComposeRenderWindow(quint32)
{
    return QImage();
}
int LiveTextureCount()
{
    return 0;
}
int LiveSessionCount()
{
    return 0;
}
int WindowSessionCount(quint32)
{
    return 0;
}

/*
 * Exports the library's symbols while it is built and imports them everywhere else.
 */
#pragma once

#include <QtGlobal>

#if defined(RCOMMON_LIBRARY)
#define RCOMMON_EXPORT Q_DECL_EXPORT
#else
#define RCOMMON_EXPORT Q_DECL_IMPORT
#endif

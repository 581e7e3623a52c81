#pragma once

// Addresses of the program's maker, shown and opened by the main window and
// the settings dialog.

#include <QString>

namespace Maker {
inline QString webSite()
{
    return QStringLiteral("https://www.velmora.example");
}
inline QString supportMail()
{
    return QStringLiteral("support@velmora.example");
}
inline QString facebookPage()
{
    return QStringLiteral("https://www.facebook.com/velmorasoftware");
}
inline QString twitterPage()
{
    return QStringLiteral("https://twitter.com/velmorasoftware");
}
} // namespace Maker

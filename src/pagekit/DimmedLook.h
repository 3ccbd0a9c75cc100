#pragma once

#include <QString>

// The text colour of a greyed-out caption or box, shared by every page.
namespace DimmedLook {

inline QString textColour()
{
    return QStringLiteral("rgba(55,55,55,30%)");
}

} // namespace DimmedLook

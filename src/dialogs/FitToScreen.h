// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's usual size, cut to the screen it is shown on: on a small screen (1024x600) its
// lowest rows and buttons must not fall below the edge, and the frame and title bar need room.

#include <QScreen>
#include <QWidget>

namespace zindle {

inline void resizeWithinScreen(QWidget &window, QSize usual)
{
    window.resize(usual);
    if (const QScreen *shownOn = window.screen())
        window.resize(usual.boundedTo(shownOn->availableGeometry().size() - QSize(16, 64))
                          .expandedTo(window.minimumSizeHint()));
}

} // namespace zindle

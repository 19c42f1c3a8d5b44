// Mirrors a Screen on the terminal. The terminal is taken over for as long as one of these lives.
#pragma once

#include <optional>

#include "runtime/screen.h"

namespace jc {

class CursesMirror {
public:
    // Throws TerminalLost when the terminal's type is unknown.
    CursesMirror();
    ~CursesMirror();
    CursesMirror(const CursesMirror&) = delete;
    CursesMirror& operator=(const CursesMirror&) = delete;

    void show(const Screen& screen);
    void bell();
    // Takes the terminal's new size and paints everything again.
    void resized();
    // True while only a notice is shown, asking for a larger window.
    bool too_small() const;

private:
    void paint(const std::optional<ScreenImage>& painted);

    Screen screen_;
    bool painted_ = false;
};

}  // namespace jc

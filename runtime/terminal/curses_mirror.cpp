#include "runtime/terminal/curses_mirror.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <string_view>

#include "runtime/code_page.h"
#include "runtime/platform.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace jc {
namespace {

constexpr std::array<short, 8> terminal_colors{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// White on black is pair 0, so that all 64 pairs fit on an eight-colour terminal.
short pair_of(Colors colors) {
    return static_cast<short>((colors.background & 7) * 8 + 7 - (colors.foreground & 7));
}

// The "C" locale says nothing about the terminal, which by now speaks UTF-8.
void choose_locale() {
    const char* chosen = std::setlocale(LC_CTYPE, "");
    if (chosen == nullptr || std::string_view(chosen) == "C" || std::string_view(chosen) == "POSIX") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

void define_colors() {
    if (!has_colors()) return;
    start_color();
    for (int foreground = 0; foreground < 8; ++foreground) {
        for (int background = 0; background < 8; ++background) {
            const short pair = pair_of({foreground, background});
            if (pair != 0) init_pair(pair, terminal_colors[foreground], terminal_colors[background]);
        }
    }
}

// The byte's glyph or, where the locale lacks it, the nearest plain character.
wchar_t printable_glyph(char byte) {
    const auto glyph = static_cast<wchar_t>(glyph_of(byte));
    std::array<char, MB_LEN_MAX> encoded{};
    std::mbstate_t state{};
    if (glyph < 0x80 || std::wcrtomb(encoded.data(), glyph, &state) != static_cast<std::size_t>(-1)) return glyph;
    if (glyph == L'─' || glyph == L'═') return L'-';
    if (glyph == L'│' || glyph == L'║') return L'|';
    return glyph >= L'─' && glyph <= L'╬' ? L'+' : L'?';
}

void put(int y, int x, const Cell& cell) {
    attr_t attributes = A_NORMAL;
    if ((cell.colors.foreground & 8) != 0) attributes |= A_BOLD;
    if ((cell.colors.foreground & 16) != 0) attributes |= A_BLINK;
    if (!has_colors() && (cell.colors.background & 7) > (cell.colors.foreground & 7)) attributes |= A_REVERSE;
    const std::array<wchar_t, 2> glyph{printable_glyph(cell.byte), L'\0'};
    cchar_t character{};
    setcchar(&character, glyph.data(), attributes, has_colors() ? pair_of(cell.colors) : short{0}, nullptr);
    mvadd_wch(y, x, &character);
}

// On 24 rows the header's rule, row 2, is left out. What is painted over it, a program's mark or the top of a window,
// takes the place of the title beneath, so that the window stays whole.
ScreenImage fitted(ScreenImage image) {
    if (LINES < screen_rows) {
        for (int x = 0; x < screen_columns; ++x) {
            if (!image[1][x].backdrop) image[0][x] = image[1][x];
        }
        std::copy(image.begin() + 2, image.end(), image.begin() + 1);
    }
    return image;
}

// The terminal shows a glyph in its colours, and nothing of how it came there.
bool look_alike(const Cell& one, const Cell& other) {
    return one.byte == other.byte && one.colors == other.colors;
}

}  // namespace

CursesMirror::CursesMirror() {
    choose_locale();
    if (newterm(nullptr, stdout, stdin) == nullptr) {
        throw TerminalLost("The terminal's type is not known.  Set TERM, for example to xterm.");
    }
    raw();
    noecho();
    nonl();
    typeahead(-1);
    define_colors();
}

// The curses screen itself is left to the end of the process, which is near: deleting it leaks its colour pairs.
CursesMirror::~CursesMirror() {
    endwin();
}

bool CursesMirror::too_small() const {
    return LINES < screen_rows - 1 || COLS < screen_columns;
}

void CursesMirror::show(const Screen& screen) {
    const auto painted = painted_ ? std::optional(fitted(screen_.save_screen())) : std::nullopt;
    screen_ = screen;
    paint(painted);
}

void CursesMirror::paint(const std::optional<ScreenImage>& painted) {
    painted_ = !too_small();
    if (!painted) erase();
    if (too_small()) {
        mvaddstr(0, 0, "Please enlarge this window to at least 80 x 24.");
        refresh();
        return;
    }
    const ScreenImage image = fitted(screen_.save_screen());
    const int rows = std::min(LINES, screen_rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < screen_columns; ++x) {
            if (!painted || !look_alike(image[y][x], (*painted)[y][x])) put(y, x, image[y][x]);
        }
    }
    const Cursor& cursor = screen_.cursor();
    move(std::clamp(cursor.row - (screen_rows - rows), 1, rows) - 1, std::clamp(cursor.column, 1, screen_columns) - 1);
    curs_set(static_cast<int>(cursor.shape));
    refresh();
}

void CursesMirror::bell() {
    beep();
}

void CursesMirror::resized() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) resize_term(size.ws_row, size.ws_col);
    clearok(curscr, TRUE);
    paint(std::nullopt);
}

}  // namespace jc

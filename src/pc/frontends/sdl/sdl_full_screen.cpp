/*
 * Switches the window between windowed and full screen, choosing the method by what the display
 * can do. On X11 it first asks whether a running window manager announces full-screen support; if
 * not, Toggle removes the border and stretches the window over the display itself. byHand_ and
 * windowed_ remember that case, so the next Toggle can restore the old place and size.
 */
#include "pc/frontends/sdl/sdl_full_screen.h"

#include <SDL_syswm.h>

#include <cstring>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(ZEMRO_HAVE_X11)
#include <X11/Xatom.h>
#define ZEMRO_CHECK_X11_WINDOW_MANAGER 1
#endif

namespace pc::sdl {
namespace {

#ifdef ZEMRO_CHECK_X11_WINDOW_MANAGER

// Xlib passes its error handler no user data, so the result travels through a global.
bool g_xError = false;
int NoteXError(Display*, XErrorEvent*) {
    g_xError = true;
    return 0;
}

// The 32-bit items of property `name` of `window` with type `type` (empty when absent, or
// when the window is gone: a window manager that ended leaves its check window's id behind).
std::vector<unsigned long> Property(Display* display, Window window, Atom name, Atom type) {
    // Xlib hands out format 32 items as C longs, even where a long has 64 bits, hence the element
    // type.
    std::vector<unsigned long> items;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, name, 0, 4096, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (actualType == type && format == 32) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        // Data of another type or format was allocated too, so it is freed outside the check.
        XFree(data);
    }
    return items;
}

// Whether a window manager runs that announces full-screen windows (the
// _NET_SUPPORTING_WM_CHECK window naming itself, _NET_WM_STATE_FULLSCREEN among _NET_SUPPORTED).
bool X11ManagerDoesFullScreen(Display* display) {
    // True means look up only: an atom that does not exist yet comes back as None, so no manager
    // can have announced it.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (check == None || supported == None || fullScreen == None) return false;
    const Window root = DefaultRootWindow(display);
    const std::vector<unsigned long> manager = Property(display, root, check, XA_WINDOW);
    if (manager.size() != 1) return false;
    // Errors of earlier requests are delivered to the previous handler before it is swapped out.
    XSync(display, False);
    g_xError = false;
    XErrorHandler previous = XSetErrorHandler(NoteXError);
    const std::vector<unsigned long> itself = Property(display, manager[0], check, XA_WINDOW);
    // X errors arrive asynchronously. Without this round trip, one from the lookup could reach the
    // restored handler, and Xlib's default one ends the process.
    XSync(display, False);
    XSetErrorHandler(previous);
    // A leftover id may name a dead window, which raises an error, or one that does not point to
    // itself.
    if (g_xError || itself.size() != 1 || itself[0] != manager[0]) return false;
    for (const unsigned long atom : Property(display, root, supported, XA_ATOM)) {
        if (atom == fullScreen) return true;
    }
    return false;
}

#endif

// Whether SDL's own full screen will really cover the display.
bool ManagerDoesFullScreen(SDL_Window* window) {
#ifdef ZEMRO_CHECK_X11_WINDOW_MANAGER
    SDL_SysWMinfo info;
    // SDL needs the version filled in before the call, or the query fails.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        return X11ManagerDoesFullScreen(info.info.x11.display);
    }
#else
    (void)window;
#endif
    return true;
}

}  // namespace

bool FullScreen::Active() const {
    return byHand_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void FullScreen::Toggle() {
    // Tested first because SDL's own flags know nothing of a window stretched by hand.
    if (byHand_) {
        byHand_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    if (ManagerDoesFullScreen(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    // Without the display's bounds the window stays as it is, and byHand_ stays false.
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) return;
    // Saved before the border, place and size change, as these values are what the way back
    // restores.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    byHand_ = true;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    // Displays share one coordinate space: one to the right of a 1920-wide display starts at x =
    // 1920, not 0.
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
}

}  // namespace pc::sdl

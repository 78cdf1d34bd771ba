// The window front end: the monitor picture scaled to 4:3, keys, blink and the speaker.
// The picture is scaled on the CPU into the window's own surface, as there is nothing a GPU
// would do better for a 640x350 picture: no renderer, so no OpenGL driver is loaded.
#include "sdl_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pc/host/png.h"
#include "pc/machine/graphics.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/render.h"
#include "pc/machine/text_screen.h"
#include "sdl_audio.h"
#include "sdl_full_screen.h"
#include "sdl_keys.h"
#include "sdl_picture.h"

namespace pc {
namespace {

constexpr const char* kTitle = "ZEMRO";
constexpr int kWindowWidth = 960, kWindowHeight = 720;  // the monitor at 1.5 times 640x480
constexpr int kSmallWidth = 640, kSmallHeight = 480;    // for displays with less room
constexpr int kMinimumWidth = 320, kMinimumHeight = 240;
constexpr double kBlinkHalfPeriod = 0.5;  // blinking text and the cursor: 0.5 s on, 0.5 s off

// Whether the picture looks different in the two blink phases.
bool BlinkShows(const Picture& picture) {
    if (picture.mode != kModeText || !picture.cells) return false;
    if (picture.cursorVisible) return true;
    const int count = picture.rows * kTextColumns;
    // Bit 7 of the attribute marks blinking text.
    return std::any_of(picture.cells, picture.cells + count,
                       [](const Cell& c) { return (c.attr & 0x80) != 0; });
}

// Either Ctrl key counts, but only the left Alt does. The right one is reported apart, as altGr,
// in HandleKeyDown.
uint8_t ShiftState(SDL_Keymod mod) {
    uint8_t shift = 0;
    if (mod & KMOD_LSHIFT) shift |= kShiftLeft;
    if (mod & KMOD_RSHIFT) shift |= kShiftRight;
    if (mod & KMOD_CTRL) shift |= kCtrl;
    if (mod & KMOD_LALT) shift |= kAlt;
    return shift;
}

class SdlFrontEnd final : public FrontEnd {
public:
    SdlFrontEnd(SDL_Window* window, WindowScale scale, bool verbose)
        : window_(window),
          fullScreen_(window),
          picture_(std::make_unique<sdl::WindowPicture>(window, scale)),
          audio_(std::make_unique<sdl::SpeakerAudio>(verbose)),
          start_(SDL_GetPerformanceCounter()),
          frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {
        SDL_StartTextInput();
        picture_->Refresh();
    }

    ~SdlFrontEnd() override {
        audio_.reset();
        picture_.reset();
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    double Seconds() override {
        return static_cast<double>(SDL_GetPerformanceCounter() - start_) / frequency_;
    }

    void PollInput() override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event);
        DeliverBurst();
        RefreshBlink();
    }

    void PollTrapInput() override {
        const double now = Seconds();
        if (now - lastTrapPoll_ < kTrapPollInterval) return;
        lastTrapPoll_ = now;
        PollInput();
    }

    void Wait(double seconds) override {
        keyArrived_ = false;
        const double end = Seconds() + std::max(0.0, seconds);
        PollInput();
        while (!keyArrived_) {
            const double now = Seconds();
            if (now >= end) break;
            double timeout = end - now;
            if (blinkShows_) timeout = std::min(timeout, NextBlinkChange(now) - now);
            const int ms = std::max(1, static_cast<int>(std::ceil(timeout * 1000)));
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, ms)) {
                Handle(event);
                while (SDL_PollEvent(&event)) Handle(event);
                DeliverBurst();
            }
            RefreshBlink();
        }
    }

    void Present(const Picture& picture) override { Draw(picture, BlinkOn(Seconds())); }

    void PlayTones(std::string_view mml, const Tune& tune) override {
        (void)mml;
        // Only queues the sound and does not wait for it to finish.
        audio_->Queue(tune);
    }

private:
    static bool BlinkOn(double seconds) {
        // Even half periods are on: 1.2 s / 0.5 gives 2, so on; 1.7 s gives 3, so off.
        return static_cast<long long>(std::floor(seconds / kBlinkHalfPeriod)) % 2 == 0;
    }

    static double NextBlinkChange(double seconds) {
        // The start of the next half period. On an exact boundary it gives the following one, so
        // the result lies ahead of the time passed in.
        return (std::floor(seconds / kBlinkHalfPeriod) + 1) * kBlinkHalfPeriod;
    }

    // Renders the picture and shows what changed.
    void Draw(const Picture& picture, bool blinkOn) {
        picture_->Show(Render(picture, blinkOn));
        blinkShows_ = BlinkShows(picture);
        shownBlinkOn_ = blinkOn;
    }

    // Re-renders when the blink phase turned and the picture shows it.
    void RefreshBlink() {
        const bool on = BlinkOn(Seconds());
        // Fetches the current picture instead of keeping the last one, whose cells are reached
        // through a pointer.
        if (blinkShows_ && on != shownBlinkOn_) Draw(CurrentPicture(), on);
    }

    void ToggleFullScreen() {
        fullScreen_.Toggle();
        picture_->Refresh();
    }

    void Screenshot() {
        const std::string path = SaveScreenshot(ScreenshotFolder());
        if (path.empty()) {
            std::fprintf(stderr, "zemro-pc: the screenshot could not be saved in %s\n",
                         ScreenshotFolder().c_str());
        } else {
            std::fprintf(stderr, "zemro-pc: screenshot %s\n", path.c_str());
        }
    }

    void Deliver(const KeyEvent& key) { burst_.push_back(key); }

    // The keys of one pump of events go to the machine together.
    void DeliverBurst() {
        if (burst_.empty()) return;
        PushKeys(burst_);
        burst_.clear();
        keyArrived_ = true;
    }

    void HandleKeyDown(const SDL_KeyboardEvent& event) {
        const SDL_Keymod mod = static_cast<SDL_Keymod>(event.keysym.mod);
        const SDL_Scancode code = event.keysym.scancode;
        // Alt+Enter belongs to the window and is not passed on. Auto-repeat is swallowed too, or
        // holding the keys would flip the mode back and forth. With Ctrl held as well, the press
        // goes on to the program.
        if ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && (mod & KMOD_ALT) &&
            !(mod & KMOD_CTRL)) {
            if (!event.repeat) ToggleFullScreen();
            return;
        }
        // Only a bare F12 takes a screenshot; with Shift, Ctrl or Alt it goes to the translator.
        if (code == SDL_SCANCODE_F12 && !(mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT))) {
            if (!event.repeat) Screenshot();
            return;
        }
        sdl::KeyPress press;
        press.usage = code;
        const SDL_Keycode sym = event.keysym.sym;
        // SDL sets this mask bit in key codes that stand for no character, such as arrows; other
        // codes are the character's Unicode value.
        press.character = (sym & SDLK_SCANCODE_MASK) ? 0 : static_cast<char32_t>(sym);
        press.shift = ShiftState(mod);
        press.altGr = (mod & (KMOD_RALT | KMOD_MODE)) && !(mod & KMOD_LALT);
        press.numLock = mod & KMOD_NUM;
        // The translator may return no key for a press, and then nothing is delivered.
        if (const auto key = keys_.KeyDown(press)) Deliver(*key);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                // Everything the program wrote is already on disk: files are replaced whole.
                audio_->Stop();
                PowerOff(0);
            case SDL_KEYDOWN: HandleKeyDown(event.key); break;
            case SDL_TEXTINPUT:
                for (const KeyEvent& key : keys_.Text(event.text.text)) Deliver(key);
                break;
            case SDL_WINDOWEVENT:
                // Each present reads the window's size; these show all of it again.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                    picture_->Refresh();
                }
                break;
            case SDL_DISPLAYEVENT: picture_->Refresh(); break;
            default: break;
        }
    }

    SDL_Window* window_;
    sdl::FullScreen fullScreen_;
    std::unique_ptr<sdl::WindowPicture> picture_;
    std::unique_ptr<sdl::SpeakerAudio> audio_;
    sdl::KeyTranslator keys_;
    Uint64 start_;
    double frequency_;
    bool blinkShows_ = false;      // the picture shown differs between the blink phases
    bool shownBlinkOn_ = true;     // the phase it was rendered in
    bool keyArrived_ = false;      // a key was delivered during the current Wait
    double lastTrapPoll_ = -1;     // Seconds() of the last trap check that pumped events
    std::vector<KeyEvent> burst_;  // keys of the events being pumped
};

// 960x720, or 640x480 where the display's usable area is smaller than that.
void DefaultWindowSize(int& w, int& h) {
    w = kWindowWidth;
    h = kWindowHeight;
    SDL_Rect usable;
    // Falling short in one direction is enough: 1024x700 is wide enough but too low, so the small
    // size is used. If SDL cannot tell the bounds, the large size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        (usable.w < kWindowWidth || usable.h < kWindowHeight)) {
        w = kSmallWidth;
        h = kSmallHeight;
    }
}

}  // namespace

std::unique_ptr<FrontEnd> MakeSdlFrontEnd(WindowScale scale, bool verbose, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // On X the window surface is shared memory with the server, not a texture of a renderer
    // (which would load OpenGL, in software where there is no GPU). Other platforms may
    // have no surface of their own and keep SDL's choice; a user's setting stands.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int w = 0, h = 0;
    DefaultWindowSize(w, h);
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    if (!SDL_GetWindowSurface(window)) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<SdlFrontEnd>(window, scale, verbose);
}

}  // namespace pc

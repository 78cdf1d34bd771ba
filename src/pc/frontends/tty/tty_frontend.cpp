// The terminal front end: raw mode and the alternate screen while the machine runs, put
// back on shutdown, at exit and on fatal signals; input decoded to key presses; the
// picture written as changed cells, sixels or blocks.
#include "pc/frontends/tty/tty_frontend.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "pc/frontends/tty/key_decoder.h"
#include "pc/frontends/tty/tty_blocks.h"
#include "pc/frontends/tty/tty_graphics.h"
#include "pc/frontends/tty/tty_output.h"
#include "pc/frontends/tty/tty_terminal.h"
#include "pc/host/png.h"
#include "pc/machine/graphics.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"

namespace pc {
namespace {

// An ESC with nothing after it for this long is the Esc key, not the start of a sequence.
constexpr double kEscapeWait = 0.040;
// Sixel images are whole frames: at most this many a second.
constexpr double kSixelInterval = 0.1;

// Alternate screen, no automatic wrap at the right edge, cursor hidden, cleared.
constexpr char kEnterSequence[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
// The query for the largest sixel image the terminal draws. Some terminals answer with the
// window's size when that is smaller, so it is asked again after each resize.
constexpr char kSixelGeometryQuery[] = "\x1b[?2;1;0S";
// The primary device-attributes query, whose answer tells whether sixels can be drawn.
constexpr char kAttributesQuery[] = "\x1b[c";
constexpr char kLeaveSequence[] = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1049l";

constexpr int kFatalSignals[] = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGILL,
                                 SIGABRT, SIGBUS, SIGFPE,  SIGSEGV};

// What must be put back, reachable from signal handlers and the exit handler.
struct SavedTerminal {
    int inFd = -1;
    int outFd = -1;
    termios settings{};
    volatile sig_atomic_t active = 0;
};
SavedTerminal g_saved;
struct sigaction g_oldFatal[std::size(kFatalSignals)];
struct sigaction g_oldResize;
int g_wakePipe[2] = {-1, -1};
volatile sig_atomic_t g_resized = 0;

// Only async-signal-safe calls: runs in signal handlers too.
void RestoreTerminal() {
    if (!g_saved.active) return;
    g_saved.active = 0;
    ssize_t ignored = write(g_saved.outFd, kLeaveSequence, sizeof kLeaveSequence - 1);
    (void)ignored;
    tcsetattr(g_saved.inFd, TCSAFLUSH, &g_saved.settings);
}

// Installed with SA_RESETHAND: after the terminal is put back, the signal is raised again
// and has its default effect once this handler returns.
void OnFatalSignal(int signal) {
    RestoreTerminal();
    raise(signal);
}

void OnResize(int) {
    int saved = errno;
    g_resized = 1;
    if (g_wakePipe[1] >= 0) {
        ssize_t ignored = write(g_wakePipe[1], "r", 1);
        (void)ignored;
    }
    errno = saved;
}

void RestoreAtExit() { RestoreTerminal(); }

class SteadyClock final : public TtyClock {
public:
    double Seconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    int Poll(pollfd* fds, nfds_t count, double seconds) override {
        return poll(fds, count, static_cast<int>(std::ceil(seconds * 1000)));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class TtyFrontEnd final : public FrontEnd {
public:
    TtyFrontEnd(int inFd, int outFd, TtyClock* clock)
        : inFd_(inFd),
          outFd_(outFd),
          clock_(clock != nullptr ? *clock : steady_),
          blocks_(tty::DepthFromColorTerm(std::getenv("COLORTERM")),
                  tty::ShapeForTerm(std::getenv("TERM"))) {}
    ~TtyFrontEnd() override { Shutdown(0); }

    bool Start(std::string& error);

    double Seconds() override;
    void PollInput() override;
    void PollTrapInput() override;
    void Wait(double seconds) override;
    void Present(const Picture& picture) override;
    void PlayTones(std::string_view mml, const Tune& tune) override;
    void Shutdown(int status) override;

private:
    ssize_t ReadAvailable();
    void Decode();
    void CheckResize();
    void QuerySize();
    void InvalidatePainters();
    void InvalidateScreen();
    void PaintSixel(const Picture& picture, std::string& out);
    void FlushSixelIfDue();
    void Write(const std::string& bytes);

    int inFd_;
    int outFd_;
    bool started_ = false;
    SteadyClock steady_;
    TtyClock& clock_;

    tty::ByteReader input_;
    double pendingSince_ = -1;  // when an incomplete sequence began waiting; -1 none
    double lastTrapPoll_ = -1;  // Seconds() of the last trap check that read the terminal

    int columns_ = 0, rows_ = 0;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    bool noticeShown_ = false;
    int noticeColumns_ = 0, noticeRows_ = 0, noticeNeed_ = 0;
    int shownMode_ = -1;  // mode of the picture on the terminal; -1 nothing shown

    tty::TextPainter text_;
    tty::BlockPainter blocks_;
    bool sixel_ = false;
    int sixelMaxWidth_ = 0, sixelMaxHeight_ = 0;  // the terminal's largest sixel image; 0 unknown
    bool sixelShown_ = false;
    bool sixelPending_ = false;
    double lastSixel_ = 0;
};

bool TtyFrontEnd::Start(std::string& error) {
    if (!isatty(inFd_) || !isatty(outFd_)) {
        error = "the terminal front end needs a terminal on standard input and output";
        return false;
    }
    if (g_saved.active) {
        error = "a terminal front end is already running";
        return false;
    }
    termios settings{};
    if (tcgetattr(inFd_, &settings) != 0) {
        error = "cannot read the terminal settings";
        return false;
    }
    if (pipe2(g_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = "cannot create a pipe for resize events";
        return false;
    }

    // Raw input byte by byte, no echo, no output processing. Ctrl+C still interrupts
    // (the handler puts the terminal back); Ctrl+Z and Ctrl+\ reach the program as keys.
    termios raw = settings;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;

    g_saved.inFd = inFd_;
    g_saved.outFd = outFd_;
    g_saved.settings = settings;
    static bool exitHandler = false;
    if (!exitHandler) exitHandler = std::atexit(RestoreAtExit) == 0;

    struct sigaction fatal {};
    fatal.sa_handler = OnFatalSignal;
    fatal.sa_flags = SA_RESETHAND;
    sigemptyset(&fatal.sa_mask);
    // A signal the caller ignores (nohup) stays ignored.
    for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
        sigaction(kFatalSignals[i], nullptr, &g_oldFatal[i]);
        if (g_oldFatal[i].sa_handler != SIG_IGN) sigaction(kFatalSignals[i], &fatal, nullptr);
    }
    struct sigaction resize {};
    resize.sa_handler = OnResize;
    resize.sa_flags = SA_RESTART;
    sigemptyset(&resize.sa_mask);
    sigaction(SIGWINCH, &resize, &g_oldResize);

    g_saved.active = 1;
    tcsetattr(inFd_, TCSANOW, &raw);
    Write(std::string(kEnterSequence) + kSixelGeometryQuery + kAttributesQuery);
    QuerySize();
    started_ = true;
    return true;
}

void TtyFrontEnd::Shutdown(int status) {
    (void)status;
    if (!started_) return;
    started_ = false;
    RestoreTerminal();
    for (size_t i = 0; i < std::size(kFatalSignals); ++i)
        sigaction(kFatalSignals[i], &g_oldFatal[i], nullptr);
    sigaction(SIGWINCH, &g_oldResize, nullptr);
    for (int& fd : g_wakePipe) {
        close(fd);
        fd = -1;
    }
}

double TtyFrontEnd::Seconds() { return clock_.Seconds(); }

// Reads what the terminal has sent: the number of bytes, or -1 when the terminal is gone.
ssize_t TtyFrontEnd::ReadAvailable() {
    char buffer[4096];
    ssize_t total = 0;
    for (;;) {
        ssize_t n = read(inFd_, buffer, sizeof buffer);
        if (n > 0) {
            input_.Feed(std::string_view(buffer, static_cast<size_t>(n)));
            pendingSince_ = -1;  // the wait for the rest of a sequence starts again
            total += n;
            if (static_cast<size_t>(n) < sizeof buffer) return total;
        } else if (n == 0) {
            return total;
        } else if (errno == EINTR) {
            continue;
        } else {
            return errno == EAGAIN || errno == EWOULDBLOCK ? total : -1;
        }
    }
}

void TtyFrontEnd::PollInput() {
    if (!started_) return;
    pollfd fd{inFd_, POLLIN, 0};
    if (poll(&fd, 1, 0) > 0) {
        // Readable with nothing to read, or an error: the terminal has hung up.
        if (!(fd.revents & POLLIN) || ReadAvailable() <= 0) PowerOff(1);
    }
    CheckResize();
    Decode();
    FlushSixelIfDue();
}

void TtyFrontEnd::PollTrapInput() {
    const double now = Seconds();
    if (now - lastTrapPoll_ < kTrapPollInterval) return;
    lastTrapPoll_ = now;
    PollInput();
}

void TtyFrontEnd::Wait(double seconds) {
    if (!started_) return;
    double now = Seconds();
    double timeout = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, 3600.0);
    if (pendingSince_ >= 0)
        timeout = std::min(timeout, std::max(0.0, pendingSince_ + kEscapeWait - now));
    if (sixelPending_)
        timeout = std::min(timeout, std::max(0.0, lastSixel_ + kSixelInterval - now));

    pollfd fds[2] = {{inFd_, POLLIN, 0}, {g_wakePipe[0], POLLIN, 0}};
    int ready = clock_.Poll(fds, 2, timeout);
    if (ready > 0) {
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (read(g_wakePipe[0], drain, sizeof drain) > 0) {}
        }
        if (fds[0].revents != 0 && (!(fds[0].revents & POLLIN) || ReadAvailable() <= 0))
            PowerOff(1);
    }
    CheckResize();
    Decode();
    FlushSixelIfDue();
}

// The keys of what was read go to the machine together, as one burst.
void TtyFrontEnd::Decode() {
    bool idle = pendingSince_ >= 0 && Seconds() - pendingSince_ >= kEscapeWait;
    std::vector<KeyEvent> keys;
    for (;;) {
        tty::Decoded d = tty::DecodeNext(input_, idle);
        switch (d.kind) {
            case tty::Decoded::Nothing:
                pendingSince_ = -1;
                PushKeys(keys);
                return;
            case tty::Decoded::NeedMore:
                if (pendingSince_ < 0) pendingSince_ = Seconds();
                PushKeys(keys);
                return;
            case tty::Decoded::Key:
                if (d.key.scan == kScanF12) {  // the screenshot key never reaches the program
                    SaveScreenshot(ScreenshotFolder());
                } else {
                    keys.push_back(d.key);
                }
                break;
            case tty::Decoded::Ignored: break;
            case tty::Decoded::DeviceAttributes:
                if (!sixel_ && tty::HasSixel(d.params)) {
                    sixel_ = true;
                    if (shownMode_ != kModeText) InvalidateScreen();
                }
                break;
            case tty::Decoded::SixelGeometry:
                if (sixelMaxWidth_ != d.params[0] || sixelMaxHeight_ != d.params[1]) {
                    sixelMaxWidth_ = d.params[0];
                    sixelMaxHeight_ = d.params[1];
                    if (sixel_ && shownMode_ != kModeText) InvalidateScreen();
                }
                break;
        }
    }
}

void TtyFrontEnd::CheckResize() {
    if (!g_resized) return;
    g_resized = 0;
    QuerySize();
    Write(kSixelGeometryQuery);
    InvalidateScreen();
}

void TtyFrontEnd::QuerySize() {
    winsize size{};
    if (ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        columns_ = size.ws_col;
        rows_ = size.ws_row;
        pixelWidth_ = size.ws_xpixel;
        pixelHeight_ = size.ws_ypixel;
    } else {
        columns_ = 80;
        rows_ = 25;
        pixelWidth_ = pixelHeight_ = 0;
    }
}

// The terminal's content is no longer what was drawn.
void TtyFrontEnd::InvalidatePainters() {
    text_.Invalidate();
    blocks_.Invalidate();
    sixelShown_ = false;
    sixelPending_ = false;
}

// ... and the machine must present everything again.
void TtyFrontEnd::InvalidateScreen() {
    InvalidatePainters();
    InvalidatePicture();
}

void TtyFrontEnd::Present(const Picture& picture) {
    if (!started_) return;
    int columns = columns_, rows = rows_;
    QuerySize();
    if (columns != columns_ || rows != rows_) InvalidatePainters();

    std::string out;
    const int neededRows = picture.mode == kModeText ? picture.rows : 25;
    if (columns_ < kTextColumns || rows_ < neededRows) {
        if (!noticeShown_ || noticeColumns_ != columns_ || noticeRows_ != rows_ ||
            noticeNeed_ != neededRows) {
            tty::AppendSizeNotice(out, columns_, rows_, neededRows);
            noticeShown_ = true;
            noticeColumns_ = columns_;
            noticeRows_ = rows_;
            noticeNeed_ = neededRows;
        }
        InvalidatePainters();
        shownMode_ = -1;
        Write(out);
        return;
    }
    noticeShown_ = false;
    if (picture.mode != shownMode_) {
        InvalidatePainters();
        shownMode_ = picture.mode;
    }

    if (picture.mode == kModeText) {
        text_.Paint(picture, out);
    } else if (sixel_) {
        PaintSixel(picture, out);
    } else {
        int width = 0, height = 0;
        tty::BlockPictureSize(columns_, rows_, width, height);
        blocks_.Paint(picture, width, height, out);
    }
    Write(out);
}

// Whole images, so at most kSixelInterval apart; a frame held back is drawn from Wait.
void TtyFrontEnd::PaintSixel(const Picture& picture, std::string& out) {
    double now = Seconds();
    if (sixelShown_ && now - lastSixel_ < kSixelInterval) {
        sixelPending_ = true;
        return;
    }
    int width = 0, height = 0;
    tty::SixelImageSize(columns_, rows_, pixelWidth_, pixelHeight_, sixelMaxWidth_, sixelMaxHeight_,
                        width, height);
    if (!sixelShown_) out += "\x1b[0m\x1b[2J";
    tty::AppendSixelImage(picture, width, height, out);
    sixelShown_ = true;
    sixelPending_ = false;
    lastSixel_ = now;
}

void TtyFrontEnd::FlushSixelIfDue() {
    if (!sixelPending_ || Seconds() - lastSixel_ < kSixelInterval) return;
    Picture picture = CurrentPicture();
    if (picture.mode == kModeText) {
        sixelPending_ = false;
        return;
    }
    std::string out;
    PaintSixel(picture, out);
    Write(out);
}

void TtyFrontEnd::PlayTones(std::string_view mml, const Tune& tune) {
    (void)mml;
    if (!started_ || tune.background) return;
    bool sounds = std::any_of(tune.tones.begin(), tune.tones.end(),
                              [](const Tone& t) { return t.hertz > 0; });
    if (sounds) Write("\a");
}

void TtyFrontEnd::Write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(outFd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd fd{outFd_, POLLOUT, 0};
            poll(&fd, 1, 1000);
        } else {
            return;  // the terminal is gone: nothing more can be shown
        }
    }
}

}  // namespace

std::unique_ptr<FrontEnd> MakeTtyFrontEndOn(int inFd, int outFd, std::string& error,
                                            TtyClock* clock) {
    auto frontEnd = std::make_unique<TtyFrontEnd>(inFd, outFd, clock);
    if (!frontEnd->Start(error)) return nullptr;
    return frontEnd;
}

std::unique_ptr<FrontEnd> MakeTtyFrontEnd(std::string& error) {
    return MakeTtyFrontEndOn(STDIN_FILENO, STDOUT_FILENO, error);
}

}  // namespace pc

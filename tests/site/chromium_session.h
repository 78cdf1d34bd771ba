// Headless Chromium driven over its DevTools pipe, for the web site's browser tests: a
// page opened from disk, every request it made, every console error, exception or
// failed load it reported, and a screenshot at a chosen width. Chromium runs as root
// here, so without its sandbox (--no-sandbox), on a temporary profile, with its own
// background traffic turned off; messages are JSON texts each ended by a 0 byte on the
// pipe (fd 3 to the browser, fd 4 back). A browser that stops answering ends the wait
// after a limit, so a test fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/temp_drive.h"

namespace zemro::testing {

// What a page did while it loaded.
struct PageVisit {
    std::vector<std::string> requests;  // the URL of every request, the page's own first
    std::vector<std::string> problems;  // console errors, exceptions, failed loads
    std::string title;
};

inline std::optional<std::filesystem::path> FindChromium() {
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (access(path, X_OK) == 0) return std::filesystem::path(path);
    return std::nullopt;
}

inline std::string Base64Decode(const std::string& text) {
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        int v = -1;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        if (v < 0) continue;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if ((count += 6) >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

class ChromiumSession {
public:
    ChromiumSession() {
        const std::optional<std::filesystem::path> chromium = FindChromium();
        if (!chromium)
            throw std::runtime_error(
                "chromium is not installed (the launcher's package list has it)");
        int toBrowser[2], fromBrowser[2];
        if (pipe(toBrowser) != 0 || pipe(fromBrowser) != 0) throw std::runtime_error("no pipe");
        const std::string profile = "--user-data-dir=" + profile_.path().string();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toBrowser[0], 3);
            dup2(fromBrowser[1], 4);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            for (int fd = 5; fd < 1024; ++fd) close(fd);
            execl(chromium->c_str(), chromium->c_str(), "--headless", "--no-sandbox",
                  profile.c_str(), "--remote-debugging-pipe", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--disable-extensions",
                  "--no-first-run", "--disable-gpu", "--hide-scrollbars",
                  "--font-render-hinting=none", "about:blank", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toBrowser[0]);
        close(fromBrowser[1]);
        to_ = toBrowser[1];
        from_ = fromBrowser[0];
        if (pid_ < 0) throw std::runtime_error("cannot start chromium");
        const std::string target = Call("Target.createTarget", "{\"url\":\"about:blank\"}");
        const std::string targetId = Field(target, "targetId");
        const std::string attached =
            Call("Target.attachToTarget", "{\"targetId\":\"" + targetId + "\",\"flatten\":true}");
        session_ = Field(attached, "sessionId");
        for (const char* domain : {"Network.enable", "Log.enable", "Runtime.enable", "Page.enable"})
            Call(domain, "{}", session_);
    }
    ~ChromiumSession() {
        if (to_ >= 0) close(to_);
        if (from_ >= 0) close(from_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChromiumSession(const ChromiumSession&) = delete;
    ChromiumSession& operator=(const ChromiumSession&) = delete;

    // Opens the page in a viewport of that width and waits until it has loaded.
    PageVisit Visit(const std::string& url, int width = 1280, int height = 900) {
        Call("Emulation.setDeviceMetricsOverride",
             "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
                 ",\"deviceScaleFactor\":1,\"mobile\":false}",
             session_);
        visit_ = PageVisit();
        loaded_ = false;
        Call("Page.navigate", "{\"url\":\"" + url + "\"}", session_);
        while (!loaded_) Note(Next());
        visit_.title = Field(
            Call("Runtime.evaluate", "{\"expression\":\"document.title\"}", session_), "value");
        return visit_;
    }

    // What the viewport shows, as PNG bytes.
    std::string Screenshot() {
        const std::string shot = Call("Page.captureScreenshot", "{\"format\":\"png\"}", session_);
        return Base64Decode(Field(shot, "data"));
    }

private:
    // The first string field of that name in a message (scanned, not matched with a
    // regular expression: a screenshot's field is a megabyte long).
    static std::string Field(const std::string& message, const std::string& name) {
        const std::string key = "\"" + name + "\":\"";
        const size_t start = message.find(key);
        if (start == std::string::npos) return "";
        std::string value;
        for (size_t i = start + key.size(); i < message.size() && message[i] != '"'; ++i) {
            if (message[i] == '\\' && i + 1 < message.size()) ++i;
            value += message[i];
        }
        return value;
    }

    std::string Next() {
        for (;;) {
            const size_t end = buffer_.find('\0');
            if (end != std::string::npos) {
                std::string message = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return message;
            }
            pollfd ready{from_, POLLIN, 0};
            if (poll(&ready, 1, 60000) <= 0) throw std::runtime_error("chromium does not answer");
            char chunk[65536];
            const ssize_t n = read(from_, chunk, sizeof chunk);
            if (n <= 0) throw std::runtime_error("chromium closed its pipe");
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    // Records what an event says about the page being visited.
    void Note(const std::string& message) {
        const std::string method = Field(message, "method");
        if (method == "Network.requestWillBeSent") {
            const size_t request = message.find("\"request\":{");
            if (request != std::string::npos)
                visit_.requests.push_back(Field(message.substr(request), "url"));
        } else if (method == "Network.loadingFailed" || method == "Runtime.exceptionThrown") {
            visit_.problems.push_back(message);
        } else if (method == "Log.entryAdded" || method == "Runtime.consoleAPICalled") {
            if (message.find("\"level\":\"error\"") != std::string::npos ||
                message.find("\"type\":\"error\"") != std::string::npos ||
                message.find("\"level\":\"warning\"") != std::string::npos ||
                message.find("\"type\":\"warning\"") != std::string::npos)
                visit_.problems.push_back(message);
        } else if (method == "Page.loadEventFired") {
            loaded_ = true;
        }
    }

    std::string Call(const std::string& method, const std::string& params,
                     const std::string& session = "") {
        const int id = ++lastId_;
        std::string message =
            "{\"id\":" + std::to_string(id) + ",\"method\":\"" + method + "\",\"params\":" + params;
        if (!session.empty()) message += ",\"sessionId\":\"" + session + "\"";
        message += "}";
        message.push_back('\0');
        for (size_t done = 0; done < message.size();) {
            const ssize_t n = write(to_, message.data() + done, message.size() - done);
            if (n <= 0) throw std::runtime_error("cannot write to chromium");
            done += static_cast<size_t>(n);
        }
        const std::string idText = "\"id\":" + std::to_string(id) + ",";
        for (;;) {
            std::string reply = Next();
            if (reply.rfind("{" + idText, 0) == 0 ||
                reply.find("," + idText) != std::string::npos) {
                if (reply.find("\"error\":") != std::string::npos &&
                    reply.find("\"result\":") == std::string::npos)
                    throw std::runtime_error(method + ": " + reply);
                return reply;
            }
            Note(reply);
        }
    }

    TempFolder profile_{"zemro-chromium"};
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    int lastId_ = 0;
    std::string session_, buffer_;
    PageVisit visit_;
    bool loaded_ = false;
};

}  // namespace zemro::testing

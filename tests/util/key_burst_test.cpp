// Keys that reach the terminal front end in one read (a paste, keys sent at once over a
// slow link) are handed over one at a time, so GetKey's flush loses none of them; keys
// typed while the program pauses are still thrown away. The front end runs on a real
// pseudo-terminal and a virtual clock.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "../core/core_fixture.h"
#include "pc/frontends/tty/tty_terminal.h"
#include "util/keys.h"
#include "util/menu_engine.h"
#include "util/pause.h"

namespace zemro {
namespace {

// The front end's time, virtual: a wait takes no real time and ends early only on what is
// already readable. A test that lost a key would wait for ever: after an hour of virtual
// time it fails instead.
class VirtualClock : public pc::TtyClock {
public:
    double Seconds() override { return now_; }
    int Poll(pollfd* fds, nfds_t count, double seconds) override {
        const int ready = poll(fds, count, 0);
        if (ready != 0) return ready;
        now_ += seconds;
        if (now_ > 3600) throw std::runtime_error("waited an hour for a key never typed");
        return 0;
    }

private:
    double now_ = 0;
};

class KeyBurst : public fixture::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        winsize size{25, 80, 0, 0};
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
        std::string error;
        tty_ = pc::MakeTtyFrontEndOn(slave_, slave_, error, &clock_);
        ASSERT_TRUE(tty_) << error;
        pc::AttachFrontEnd(tty_.get());
        // Reads what the front end draws, so its writes never block, until the terminal
        // is closed.
        drain_ = std::thread([this] {
            char buffer[4096];
            while (read(master_, buffer, sizeof buffer) > 0) {}
        });
    }
    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        tty_.reset();
        close(slave_);
        drain_.join();
        close(master_);
        CoreTest::TearDown();
    }

    // Types the bytes and waits until the terminal side can read them all (the
    // pseudo-terminal passes them on a moment later), so that they count as typed at
    // this point of the virtual time.
    void Type(const std::string& bytes) {
        int before = 0;
        ASSERT_EQ(ioctl(slave_, FIONREAD, &before), 0);
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        for (int unread = before; unread < before + static_cast<int>(bytes.size());) {
            pollfd fd{slave_, POLLIN, 0};
            ASSERT_GT(poll(&fd, 1, 10000), 0) << "the typed bytes never arrived";
            ASSERT_EQ(ioctl(slave_, FIONREAD, &unread), 0);
        }
    }

    VirtualClock clock_;
    int master_ = -1, slave_ = -1;
    std::unique_ptr<pc::FrontEnd> tty_;
    std::thread drain_;
};

const MenuDefinition kMenu = {11,
                              14,
                              28,
                              1,
                              'M',
                              "Select from the following:",
                              {"Pick.", "Originate.", "Third.", "Main Menu."},
                              {"First.", "Second.", "Third.", "Fourth."}};

TEST_F(KeyBurst, DownDownEnterInOneReadMovesTwoRowsAndChooses) {
    Type("\x1b[B\x1b[B\r");
    int defaultItem = 1;
    EXPECT_EQ(RunMenu(kMenu, MenuMode::Plain, defaultItem), 3);
}

TEST_F(KeyBurst, APasteReachesGetKeyWhole) {
    Type("1991\r");
    SetKeyTimeout(5);
    std::string got;
    for (Key key = GetKey(); key.code != kKeyEnter && key.code != 0xFF; key = GetKey()) {
        got += static_cast<char>(key.code);
    }
    EXPECT_EQ(got, "1991");
}

TEST_F(KeyBurst, KeysTypedDuringAPauseAreThrownAway) {
    Type("xy");    // one burst
    Pause(0.05f);  // the front end reads it while the program pauses
    Type("z");
    Pause(0.05f);
    SetKeyTimeout(0.05f);
    EXPECT_EQ(GetKey().code, 0xFF);  // nothing left: the wait timed out
}

}  // namespace
}  // namespace zemro

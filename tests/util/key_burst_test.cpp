// Keys that reach the terminal front end in one read (a paste, keys sent at once over a
// slow link) are handed over one at a time, so GetKey's flush loses none of them; keys
// typed while the program pauses are still thrown away.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "../core/core_fixture.h"
#include "pc/frontends/tty/tty_terminal.h"
#include "util/keys.h"
#include "util/menu_engine.h"
#include "util/pause.h"

namespace zemro {
namespace {

class KeyBurst : public fixture::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        winsize size{25, 80, 0, 0};
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
        std::string error;
        tty_ = pc::MakeTtyFrontEndOn(slave_, slave_, error);
        ASSERT_TRUE(tty_) << error;
        pc::AttachFrontEnd(tty_.get());
        // Reads what the front end draws, so its writes never block. Should a key be lost
        // and the program wait for it, Enters come after a while to end the wait.
        drain_ = std::thread([this] {
            int quiet = 0;
            while (!done_) {
                pollfd fd{master_, POLLIN, 0};
                if (poll(&fd, 1, 100) > 0) {
                    char buffer[4096];
                    if (read(master_, buffer, sizeof buffer) <= 0) return;
                } else if (++quiet == 100) {
                    Type("\r\r\r\r");
                }
            }
        });
    }
    void TearDown() override {
        done_ = true;
        drain_.join();
        pc::AttachFrontEnd(nullptr);
        tty_.reset();
        close(master_);
        close(slave_);
        CoreTest::TearDown();
    }

    void Type(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    int master_ = -1, slave_ = -1;
    std::unique_ptr<pc::FrontEnd> tty_;
    std::atomic<bool> done_ = false;
    std::thread drain_;
};

const MenuDefinition kMenu = {11, 14, 28, 1, 'M', "Select from the following:",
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

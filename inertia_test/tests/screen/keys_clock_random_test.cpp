#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "pixel_fixture.h"

namespace inermo::screen {
namespace {

using testing::ScreenFixture;

class KeysTest : public ::testing::Test, public ScreenFixture {};

TEST(KeyCodes, CharacterAndExtendedKeys) {
    const Key enter = key::character(key::kEnter);
    EXPECT_EQ(enter, "\r");
    EXPECT_FALSE(key::is_extended(enter));
    EXPECT_EQ(key::scan_code(enter), 0);

    struct Case {
        unsigned char scan;
        const char* name;
    };
    const Case cases[] = {{71, "Home"}, {75, "Left"}, {77, "Right"}, {79, "End"}, {83, "Del"}};
    for (const auto& c : cases) {
        const Key k = key::extended(c.scan);
        ASSERT_EQ(k.size(), 2u) << c.name;
        EXPECT_EQ(k[0], '\0') << c.name;
        EXPECT_TRUE(key::is_extended(k)) << c.name;
        EXPECT_EQ(key::scan_code(k), c.scan) << c.name;
    }
}

TEST_F(KeysTest, ReadKeyGivesKeysInOrderAndEmptyWhenNoneWaits) {
    EXPECT_EQ(screen.read_key(), "");  // nothing waiting, source still open
    keys.push(key::character('a'));
    keys.push(key::extended(key::kScanLeft));
    keys.push(key::character(key::kBackspace));
    EXPECT_EQ(screen.read_key(), "a");
    EXPECT_EQ(screen.read_key(), key::extended(75));
    EXPECT_EQ(screen.read_key(), "\b");
    EXPECT_EQ(screen.read_key(), "");
}

TEST_F(KeysTest, ClosedSourceDeliversItsRestThenStopsTheProgram) {
    keys.push_text("x");
    keys.close();
    keys.push_text("y");  // after close: dropped
    EXPECT_FALSE(keys.finished());
    EXPECT_EQ(screen.read_key(), "x");
    EXPECT_TRUE(keys.finished());
    EXPECT_THROW(screen.read_key(), InputClosed);
    EXPECT_THROW(screen.wait_for_space(), InputClosed);
}

// The window comes up once the test has drawn its first screen and asks for a key.
TEST(KeyQueue, TellsWhenTheReaderFirstAsks) {
    KeyQueue keys;
    EXPECT_FALSE(keys.wait_until_read(std::chrono::milliseconds(10)));
    std::thread reader([&] { (void)keys.poll(); });
    EXPECT_TRUE(keys.wait_until_read(std::chrono::seconds(10)));
    reader.join();
    EXPECT_TRUE(keys.wait_until_read(std::chrono::milliseconds(0)));
}

TEST_F(KeysTest, WaitsDropEveryOtherKey) {
    struct Case {
        std::vector<Key> keys;
        char awaited;
        Key next;  // the first key left after the wait
    };
    const Case cases[] = {
        {{"a", "\r", "\x1b", " ", "b"}, ' ', "b"},
        {{" ", "\r", "\x1b", "!", "c"}, '!', "c"},
        // An extended key whose scan code is the awaited character's code does not count.
        {{key::extended('!'), "!", "d"}, '!', "d"},
        {{key::extended(' '), " ", "e"}, ' ', "e"},
    };
    for (const auto& c : cases) {
        keys.clear();
        for (const auto& k : c.keys) keys.push(k);
        if (c.awaited == ' ') {
            screen.wait_for_space();
        } else {
            screen.wait_for_key(c.awaited);
        }
        EXPECT_EQ(screen.read_key(), c.next) << "waiting for '" << c.awaited << "'";
    }
}

TEST_F(KeysTest, KeyPushedFromAnotherThreadEndsTheWait) {
    std::thread window([this] {
        keys.push(key::character('q'));
        keys.push(key::character(' '));
    });
    screen.wait_for_space();
    window.join();
    EXPECT_EQ(keys.pending(), 0u);
}

TEST_F(KeysTest, WaitKeyReturnsTheNextKeyWhenItComes) {
    std::thread window([this] { keys.push(key::extended(key::kScanDel)); });
    EXPECT_EQ(screen.wait_key(), key::extended(83));
    window.join();
    std::thread closer([this] { keys.close(); });
    EXPECT_THROW(screen.wait_key(), InputClosed);  // the close ends the sleep as well
    closer.join();
}

// Counts how a wait asks for keys: its one key comes only once the wait sleeps for it, and a
// wait that polls on a timer instead sees its time run out again and again.
class CountingKeys final : public KeySource {
  public:
    Key poll() override {
        ++polls;
        if (slept || polls > 50) return key::character(' ');
        return {};
    }
    void idle() override { ++timed_waits; }
    void idle_for(std::chrono::milliseconds) override { ++timed_waits; }
    void sleep_until_key() override { slept = true; }
    bool finished() const override { return false; }

    int polls = 0;
    int timed_waits = 0;
    bool slept = false;
};

TEST(Waits, APromptWithoutACaretSleepsUntilTheKeyWithoutWakingUp) {
    const FixedClock clock{0};
    for (const bool by_key : {false, true}) {
        CountingKeys keys;
        Screen screen(keys, clock);
        if (by_key) {
            EXPECT_EQ(screen.wait_key(), key::character(' '));
        } else {
            screen.wait_for_space();
        }
        EXPECT_EQ(keys.polls, 2) << by_key;  // before the sleep and after it
        EXPECT_EQ(keys.timed_waits, 0) << by_key;
        EXPECT_TRUE(keys.slept) << by_key;
    }
}

TEST_F(KeysTest, EndProgramUnwinds) {
    EXPECT_THROW(screen.end_program(), ProgramEnd);
}

TEST(TimeOfDay, ComesFromTheInjectedClock) {
    KeyQueue keys;
    FixedClock clock{3600.5};
    Screen screen{keys, clock};
    EXPECT_FLOAT_EQ(screen.time_of_day(), 3600.5f);
    clock.set(86399);
    EXPECT_FLOAT_EQ(screen.time_of_day(), 86399.0f);

    SystemClock system;
    const double now = system.seconds_since_midnight();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 86401.0);  // a leap second at most
}

TEST(RandomFraction, SameSeedSameSequenceWithinRange) {
    RandomFraction a;
    RandomFraction b;
    a.seed(12345.5);
    b.seed(12345.5);
    RandomFraction other;
    other.seed(12346.5);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const float x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0f);
        EXPECT_LT(x, 1.0f);
        differences += x != other.next();
    }
    EXPECT_GT(differences, 990);
}

TEST(RandomFraction, WholeNumbersFromItCoverTheirRange) {
    // rnd(n) = int(fraction * n) + 1 must reach every value from 1 to n.
    RandomFraction r;
    r.seed(0);
    for (const int n : {2, 3, 7, 9, 30, 40}) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) seen.insert(static_cast<int>(r.next() * n) + 1);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(n)) << "n = " << n;
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), n);
    }
}

TEST_F(KeysTest, ScreenRandomizeRestartsTheSequence) {
    screen.randomize(42);
    const float first = screen.random_fraction();
    const float second = screen.random_fraction();
    screen.randomize(42);
    EXPECT_EQ(screen.random_fraction(), first);
    EXPECT_EQ(screen.random_fraction(), second);
}

}  // namespace
}  // namespace inermo::screen

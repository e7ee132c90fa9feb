/*
 * Checks key decoding end to end: raw bytes go into a KeyDecoder, its console events pass through
 * a KeyReader, and the resulting codes are compared with a table. DecodedInput joins the two by
 * feeding one chunk per wait, so a chunk boundary acts like a gap between reads and only
 * pauseAfter acts like a wait that ran out. The table is run whole and then cut in two at every
 * position. Two further tests drive the decoder directly, for what codes cannot show: its timeouts
 * and the events around an Alt key.
 */
#include "key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_reader.h"

namespace {

// Bytes as a terminal sends them, with "the wait ran out" between chunks where a test says so.
struct Chunk {
    std::string bytes;
    // When false, a sequence left open by this chunk carries on into the next one.
    bool pauseAfter = false;
};

// Feeds the chunks to a decoder as the terminal layer does and reads codes from it.
class DecodedInput : public ConsoleEventSource {
  public:
    explicit DecodedInput(std::vector<Chunk> chunks) : chunks_(std::move(chunks)) {}

    bool TakeEvent(ConsoleEvent& event) override { return decoder_.TakeEvent(event); }
    // The timeout is ignored because no real time passes here; pauseAfter alone decides when a
    // wait has run out.
    WaitOutcome Wait(std::optional<std::chrono::milliseconds>) override {
        if (next_ == chunks_.size()) {
            // A trailing lone ESC becomes a key only at this point, so Ended is held back while
            // the flush has left events to take.
            if (!ended_) decoder_.EndOfInput();
            ended_ = true;
            return decoder_.HasEvents() ? WaitOutcome::Ready : WaitOutcome::Ended;
        }
        const Chunk& chunk = chunks_[next_++];
        for (const char byte : chunk.bytes) decoder_.Feed(static_cast<std::uint8_t>(byte));
        if (chunk.pauseAfter) decoder_.Expire();
        // Ready even if the chunk completed no key: ReadKey then finds nothing and waits again,
        // which feeds the next chunk.
        return WaitOutcome::Ready;
    }

  private:
    std::vector<Chunk> chunks_;
    std::size_t next_ = 0;
    bool ended_ = false;
    KeyDecoder decoder_;
};

using Codes = std::vector<int>;

// An extended key adds two entries, 0 and then its code. The loop tests the optional rather than
// its value, so a 0 does not end it.
Codes Read(std::vector<Chunk> chunks) {
    DecodedInput input(std::move(chunks));
    KeyReader reader(input);
    Codes codes;
    while (const auto code = reader.ReadKey()) codes.push_back(*code);
    return codes;
}

// Rows are fed without pauses, so input whose meaning depends on silence belongs in
// SilenceAfterEscDecides instead.
struct Case {
    const char* name;
    std::string bytes;
    Codes codes;
};

// Ctrl+Up, for example, has scan code 0x48, which KeyReader looks up at index 1 of its Ctrl keypad
// table, giving 0 and 0x8D. Alt+Up instead types keypad digit 8, delivered as code 8 when Alt is
// released. A letter that is also a hex digit needs its own literal after \x1B, or the escape
// would swallow it.
const std::vector<Case> Cases = {
    {"letters and space", "aZ ", {'a', 'Z', ' '}},
    {"enter is CR", "\r", {13}},
    {"LF is Ctrl+Enter", "\n", {10}},
    {"DEL and BS are Backspace", std::string("\x7F\x08"), {8, 8}},
    {"tab", "\t", {9}},
    {"ctrl letters", "\x01\x1A", {1, 26}},
    {"NUL is Ctrl+@", std::string(1, '\0'), {0, 3}},
    {"high bytes one by one", "é", {0xC3, 0xA9}},
    {"CSI arrows", "\x1B[A\x1B[B\x1B[C\x1B[D", {0, 72, 0, 80, 0, 77, 0, 75}},
    {"CSI home end", "\x1B[H\x1B[F", {0, 71, 0, 79}},
    {"SS3 arrows and F1-F4", "\x1BOA\x1BOP\x1BOS", {0, 72, 0, 59, 0, 62}},
    {"tilde editing keys",
     "\x1B[1~\x1B[2~\x1B[3~\x1B[4~\x1B[5~\x1B[6~\x1B[7~\x1B[8~",
     {0, 71, 0, 82, 0, 83, 0, 79, 0, 73, 0, 81, 0, 71, 0, 79}},
    {"tilde function keys",
     "\x1B[11~\x1B[15~\x1B[17~\x1B[21~\x1B[23~\x1B[24~",
     {0, 59, 0, 63, 0, 64, 0, 68, 0, 0x85, 0, 0x86}},
    {"CSI F2-F4 letters", "\x1B[Q\x1B[S", {0, 60, 0, 62}},
    {"Linux console F1-F5", "\x1B[[A\x1B[[E", {0, 59, 0, 63}},
    {"shift tab", "\x1B[Z", {0, 15}},
    {"ctrl up", "\x1B[1;5A", {0, 0x8D}},
    {"shift F1", "\x1B[1;2P", {0, 0x54}},
    {"ctrl F3 is not a cursor report", "\x1B[1;5R", {0, 0x60}},
    {"ctrl F5", "\x1B[15;5~", {0, 0x62}},
    {"shift delete", "\x1B[3;2~", {0, 0x53}},
    // iTerm2's Option keys carry xterm's Meta bit: Meta is Alt, so Alt+cursor keys compose.
    {"meta up composes 8", "\x1B[1;9A", {8}},
    {"shift meta left composes 4", "\x1B[1;10D", {4}},
    {"ctrl meta home composes 7", "\x1B[1;13H", {7}},
    {"shift ctrl meta end composes 1", "\x1B[1;14F", {1}},
    {"meta F1", "\x1B[1;9P", {0, 0x68}},
    {"meta delete", "\x1B[3;9~", {0, 0xA3}},
    // rxvt's and the Linux console's Shift+F3 to Shift+F10, the VT220's F13 to F20.
    {"rxvt shift F3 to F10",
     "\x1B[25~\x1B[26~\x1B[28~\x1B[29~\x1B[31~\x1B[32~\x1B[33~\x1B[34~",
     {0, 0x56, 0, 0x57, 0, 0x58, 0, 0x59, 0, 0x5A, 0, 0x5B, 0, 0x5C, 0, 0x5D}},
    {"rxvt ctrl shift F3", "\x1B[25^", {0, 0x60}},
    // st outside keypad-transmit mode.
    {"st insert and delete", "\x1B[4h\x1B[P", {0, 82, 0, 83}},
    {"st shift and ctrl insert", "\x1B[4l\x1B[L", {0, 82, 0, 0x92}},
    {"st shift and ctrl delete", "\x1B[2K\x1B[M", {0, 83, 0, 0x93}},
    {"st shift end and home, ctrl end", "\x1B[K\x1B[2J\x1B[J", {0, 79, 0, 71, 0, 0x75}},
    {"alt up by parameter composes 8", "\x1B[1;3A", {8}},
    {"alt up by ESC prefix composes 8", "\x1B\x1B[A", {8}},
    {"alt F1 by ESC prefix", "\x1B\x1BOP", {0, 0x68}},
    {"alt letters",
     "\x1B"
     "d\x1B"
     "a",
     {0, 32, 0, 30}},
    {"alt ]", "\x1B]", {0, 27}},
    {"rxvt shift and ctrl arrows", "\x1B[a\x1BOa", {0, 0x48, 0, 0x8D}},
    {"rxvt modified tilde keys", "\x1B[2^\x1B[3$\x1B[11@", {0, 0x92, 0, 0x53, 0, 0x5E}},
    {"lone ESC at end of input", "\x1B", {27}},
    {"ESC ESC at end of input", "\x1B\x1B", {27, 27}},
    {"ESC ESC then a letter", "\x1B\x1Bx", {27, 0, 45}},
    {"unfinished CSI is dropped", "\x1B[", {}},
    {"unfinished SS3 is dropped", "\x1BO", {}},
    {"private and unknown CSI", "\x1B[?1;2c\x1B[I\x1B[O\x1B[<0;3;4M\x1B[99~x", {'x'}},
    {"ESC [ M is ctrl delete, not a mouse report", "\x1B[M y", {0, 0x93, ' ', 'y'}},
    {"bracketed paste markers", "\x1B[200~hi\x1B[201~", {'h', 'i'}},
    {"sequence broken by a control byte", "\x1B[1\x01", {1}},
    {"sequence broken by ESC", "\x1B[1;\x1B[A", {0, 72}},
    {"overlong sequence", "\x1B[" + std::string(200, '1') + "Aq", {'q'}},
    {"intermediate bytes", "\x1B[1 q", {}},
};

TEST(KeyDecoder, BytesToCodes) {
    for (const Case& c : Cases) {
        EXPECT_EQ(Read({{c.bytes}}), c.codes) << c.name;
    }
}

TEST(KeyDecoder, SplitAtEveryPositionDecodesTheSame) {
    for (const Case& c : Cases) {
        // Starts at 1 so that neither half is empty; "\x1B[A" is cut after 1 and 2 bytes, and
        // one-byte rows are skipped.
        for (std::size_t at = 1; at < c.bytes.size(); ++at) {
            EXPECT_EQ(Read({{c.bytes.substr(0, at)}, {c.bytes.substr(at)}}), c.codes)
                << c.name << " split at " << at;
        }
    }
}

TEST(KeyDecoder, SilenceAfterEscDecides) {
    // Without the pause the same bytes would be Alt+X, 0 and 45.
    EXPECT_EQ(Read({{"\x1B", true}, {"x"}}), (Codes{27, 'x'}));
    EXPECT_EQ(Read({{"\x1B\x1B", true}, {" "}}), (Codes{27, 27, ' '}));
    // A started sequence that falls silent is dropped whole, never a bare Esc.
    EXPECT_EQ(Read({{"\x1B[", true}, {"A"}}), (Codes{'A'}));
    // Unpaused, this would be Ctrl+Up; after the drop, the A is an ordinary letter.
    EXPECT_EQ(Read({{"\x1B[1;5", true}, {"A"}}), (Codes{'A'}));
    EXPECT_EQ(Read({{"\x1BO", true}, {"P"}}), (Codes{'P'}));
}

TEST(KeyDecoder, WaitsLongerInsideASequenceThanAfterALoneEsc) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.PendingTimeout(), std::nullopt);
    decoder.Feed(0x1B);
    EXPECT_EQ(decoder.PendingTimeout(), LoneEscapeTimeout);
    decoder.Feed('[');
    EXPECT_EQ(decoder.PendingTimeout(), SequenceTimeout);
    decoder.Feed('1');
    EXPECT_EQ(decoder.PendingTimeout(), SequenceTimeout);
    decoder.Feed('A');
    // No event has been taken yet, so the timeout reflects unfinished bytes only, not queued
    // events.
    EXPECT_EQ(decoder.PendingTimeout(), std::nullopt);
}

TEST(KeyDecoder, AltKeysArriveWrappedInAltPressAndRelease) {
    KeyDecoder decoder;
    for (const char byte : std::string("\x1B"
                                       "d"))
        decoder.Feed(static_cast<std::uint8_t>(byte));
    std::vector<ConsoleEvent> events;
    ConsoleEvent event;
    while (decoder.TakeEvent(event)) events.push_back(event);
    // Stops the test here on a wrong count, since the lines below index up to events[3].
    ASSERT_EQ(events.size(), 4U);
    EXPECT_TRUE(events[0].keyDown);
    EXPECT_EQ(events[0].virtualKey, VkMenu);
    EXPECT_EQ(events[1].character, 'd');
    EXPECT_EQ(events[1].scanCode, 0x20);
    // This bit makes KeyReader use the scan code although the event has a character, giving 0 and
    // 32 rather than 'd'.
    EXPECT_EQ(events[1].controlState, LeftAltPressed);
    EXPECT_FALSE(events[2].keyDown);
    EXPECT_FALSE(events[3].keyDown);
    // Alt's release must come last: KeyReader delivers a number composed on the keypad only on
    // that event.
    EXPECT_EQ(events[3].virtualKey, VkMenu);
}

}  // namespace

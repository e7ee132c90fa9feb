#include "key_decoder.h"

#include "us_keyboard.h"

namespace {

constexpr std::uint8_t Esc = 0x1B;

bool IsParameterByte(std::uint8_t byte) {
    return byte >= 0x30 && byte <= 0x3F;
}
bool IsIntermediateByte(std::uint8_t byte) {
    return byte >= 0x20 && byte <= 0x2F;
}
bool IsFinalByte(std::uint8_t byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

// The numeric parameters of a sequence such as "1;5"; nullopt when it holds anything else
// (private markers, sub-parameters, more than two numbers).
struct Parameters {
    int count = 0;
    int values[2] = {0, 0};
};

std::optional<Parameters> ParseParameters(const std::string& text) {
    Parameters parameters;
    if (text.empty()) return parameters;
    parameters.count = 1;
    for (const char c : text) {
        if (c == ';') {
            if (parameters.count == 2) return std::nullopt;
            ++parameters.count;
        } else if (c >= '0' && c <= '9') {
            int& value = parameters.values[parameters.count - 1];
            if (value < 10000) value = value * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    return parameters;
}

// xterm's modifier parameter: one more than Shift 1 + Alt 2 + Ctrl 4 + Meta 8. A PC keyboard's
// Alt is the Meta key (iTerm2 sends Option that way), so Meta counts as Alt.
std::uint32_t ModifierState(int parameter) {
    if (parameter < 2) return 0;
    const int bits = parameter - 1;
    std::uint32_t state = 0;
    if (bits & 1) state |= ShiftPressed;
    if (bits & (2 | 8)) state |= LeftAltPressed;
    if (bits & 4) state |= LeftCtrlPressed;
    return state;
}

// st's editing keys outside keypad-transmit mode: ECMA-48 editing functions (SM/RM insert
// mode, IL, DCH, EL, DL, ED) in place of the VT220 keys, named here by those keys' numbers.
struct EditingFunction {
    std::string_view parameters;
    std::uint8_t finalByte;
    int tildeNumber;  // 1 Home, 2 Insert, 3 Delete, 4 End
    std::uint32_t state;
};

constexpr EditingFunction EditingFunctions[] = {
    {"4", 'h', 2, 0},               // Insert
    {"4", 'l', 2, ShiftPressed},    // Shift+Insert
    {"", 'L', 2, LeftCtrlPressed},  // Ctrl+Insert
    {"", 'P', 3, 0},                // Delete
    {"2", 'K', 3, ShiftPressed},    // Shift+Delete
    {"", 'M', 3, LeftCtrlPressed},  // Ctrl+Delete
    {"", 'K', 4, ShiftPressed},     // Shift+End
    {"", 'J', 4, LeftCtrlPressed},  // Ctrl+End
    {"2", 'J', 1, ShiftPressed},    // Shift+Home
};

std::optional<ConsoleEvent> EditingFunctionKey(const std::string& parameters,
                                               std::uint8_t finalByte) {
    for (const EditingFunction& function : EditingFunctions) {
        if (function.finalByte != finalByte || function.parameters != parameters) continue;
        std::optional<ConsoleEvent> key = KeyForTildeNumber(function.tildeNumber);
        key->controlState |= function.state;
        return key;
    }
    return std::nullopt;
}

// rxvt marks modified editing and function keys by the final byte instead of a parameter.
std::optional<std::uint32_t> RxvtFinalState(std::uint8_t finalByte) {
    switch (finalByte) {
        case '~':
            return 0;
        case '$':
            return ShiftPressed;
        case '^':
            return LeftCtrlPressed;
        case '@':
            return LeftCtrlPressed | ShiftPressed;
        default:
            return std::nullopt;
    }
}

ConsoleEvent KeyUp(ConsoleEvent event) {
    event.keyDown = false;
    return event;
}

ConsoleEvent AltKey(bool down) {
    ConsoleEvent event;
    event.keyDown = down;
    event.virtualKey = VkMenu;
    event.scanCode = 0x38;
    event.controlState = down ? LeftAltPressed : 0;
    return event;
}

// Cursor keys and F1 to F4, named by a sequence's final letter.
std::optional<ConsoleEvent> KeyForLetter(std::uint8_t finalByte) {
    const std::optional<ConsoleEvent> cursorKey = KeyForCursorLetter(finalByte);
    return cursorKey ? cursorKey : KeyForFunctionLetter(finalByte);
}

// rxvt's Shift+arrows (ESC [ a..d) and Ctrl+arrows (ESC O a..d).
std::optional<ConsoleEvent> RxvtArrow(std::uint8_t finalByte, std::uint32_t state) {
    if (finalByte < 'a' || finalByte > 'd') return std::nullopt;
    std::optional<ConsoleEvent> key = KeyForCursorLetter(finalByte - 'a' + 'A');
    key->controlState |= state;
    return key;
}

}  // namespace

void KeyDecoder::Emit(const ConsoleEvent& keyDown) {
    if (next_ == events_.size()) {
        events_.clear();
        next_ = 0;
    }
    // A terminal never reports Alt's release, so a key that came with Alt is wrapped in
    // Alt's press and release, as a console would report them.
    const bool withAlt = (keyDown.controlState & LeftAltPressed) != 0;
    if (withAlt) events_.push_back(AltKey(true));
    events_.push_back(keyDown);
    events_.push_back(KeyUp(keyDown));
    if (withAlt) events_.push_back(AltKey(false));
}

bool KeyDecoder::TakeEvent(ConsoleEvent& event) {
    if (!HasEvents()) return false;
    event = events_[next_++];
    return true;
}

std::optional<std::chrono::milliseconds> KeyDecoder::PendingTimeout() const {
    switch (state_) {
        case State::Ground:
            return std::nullopt;
        case State::Escape:
        case State::EscapeEscape:
            return LoneEscapeTimeout;
        default:
            return SequenceTimeout;
    }
}

void KeyDecoder::Feed(std::uint8_t byte) {
    switch (state_) {
        case State::Ground:
            FeedGround(byte);
            break;
        case State::Escape:
            FeedEscape(byte);
            break;
        case State::EscapeEscape:
            FeedEscapeEscape(byte);
            break;
        case State::Csi:
        case State::Ss3:
            FeedSequence(byte);
            break;
        case State::LinuxFunction:
            FeedLinuxFunction(byte);
            break;
    }
}

void KeyDecoder::Expire() {
    if (state_ == State::Escape) Emit(EscapeKey());
    if (state_ == State::EscapeEscape) {
        Emit(EscapeKey());
        Emit(EscapeKey());
    }
    // Whatever else was started can no longer be a bare Esc: it is dropped whole.
    state_ = State::Ground;
}

void KeyDecoder::FeedGround(std::uint8_t byte) {
    if (byte == Esc) {
        state_ = State::Escape;
        return;
    }
    Emit(KeyForByte(byte));
}

void KeyDecoder::FeedEscape(std::uint8_t byte) {
    if (byte == '[') return StartSequence(State::Csi, false);
    if (byte == 'O') return StartSequence(State::Ss3, false);
    if (byte == Esc) {
        state_ = State::EscapeEscape;
        return;
    }
    state_ = State::Ground;
    ConsoleEvent key = KeyForByte(byte);
    key.controlState |= LeftAltPressed;
    Emit(key);
}

void KeyDecoder::FeedEscapeEscape(std::uint8_t byte) {
    if (byte == '[') return StartSequence(State::Csi, true);
    if (byte == 'O') return StartSequence(State::Ss3, true);
    // The first ESC was the Esc key; the second starts over with this byte.
    Emit(EscapeKey());
    state_ = State::Escape;
    FeedEscape(byte);
}

void KeyDecoder::StartSequence(State state, bool alt) {
    state_ = state;
    alt_ = alt;
    sequence_.clear();
    sawIntermediate_ = false;
    overflowed_ = false;
}

void KeyDecoder::FeedSequence(std::uint8_t byte) {
    if (state_ == State::Csi && sequence_.empty() && byte == '[' && !overflowed_) {
        state_ = State::LinuxFunction;
        return;
    }
    // rxvt's Shift marker '$' would otherwise read as an intermediate byte.
    const bool rxvtShift = byte == '$' && !sequence_.empty() &&
                           sequence_.find_first_not_of("0123456789") == std::string::npos;
    if (IsFinalByte(byte) || rxvtShift) return FinishSequence(byte);
    const bool fits = IsIntermediateByte(byte) || (IsParameterByte(byte) && !sawIntermediate_);
    if (!fits) {
        // A byte that cannot belong to the sequence breaks it off and is read anew.
        state_ = State::Ground;
        return Feed(byte);
    }
    sawIntermediate_ = sawIntermediate_ || IsIntermediateByte(byte);
    if (sequence_.size() < MaxSequenceBytes) {
        sequence_ += static_cast<char>(byte);
    } else {
        overflowed_ = true;
    }
}

void KeyDecoder::FeedLinuxFunction(std::uint8_t byte) {
    state_ = State::Ground;
    if (byte >= 'A' && byte <= 'E') return Emit(FunctionKey(byte - 'A' + 1));
    if (!IsFinalByte(byte)) Feed(byte);
}

void KeyDecoder::FinishSequence(std::uint8_t finalByte) {
    // ESC [ M is a key here (st's Ctrl+Delete), never an X10 mouse report: the program does
    // not ask for mouse reports, so no terminal sends them.
    const bool csi = state_ == State::Csi;
    state_ = State::Ground;
    if (!overflowed_ && !sawIntermediate_) EmitSequenceKey(csi, finalByte);
}

void KeyDecoder::EmitSequenceKey(bool csi, std::uint8_t finalByte) {
    const std::optional<Parameters> parameters = ParseParameters(sequence_);
    if (!parameters) return;
    std::optional<ConsoleEvent> key;
    std::uint32_t state = 0;
    const std::optional<std::uint32_t> rxvtState = RxvtFinalState(finalByte);
    if (const auto editingKey = csi ? EditingFunctionKey(sequence_, finalByte) : std::nullopt) {
        key = editingKey;
    } else if (csi && rxvtState && parameters->count > 0) {
        // ESC [ n ~, ESC [ n ; m ~, and rxvt's ESC [ n $ / ^ / @
        key = KeyForTildeNumber(parameters->values[0]);
        state = *rxvtState | (parameters->count == 2 ? ModifierState(parameters->values[1]) : 0);
    } else if (const auto letterKey = KeyForLetter(finalByte)) {
        // ESC [ A, ESC [ 1 ; m A, ESC O A, ESC O m P ...
        key = letterKey;
        if (parameters->count > 0) state = ModifierState(parameters->values[parameters->count - 1]);
    } else if (csi && finalByte == 'Z') {
        key = KeyForByte('\t');
        state = ShiftPressed | (parameters->count == 2 ? ModifierState(parameters->values[1]) : 0);
    } else if (parameters->count == 0) {
        key = RxvtArrow(finalByte, csi ? ShiftPressed : LeftCtrlPressed);
    }
    if (!key) return;
    key->controlState |= state | (alt_ ? LeftAltPressed : 0);
    Emit(*key);
}

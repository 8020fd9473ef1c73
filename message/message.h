#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Where a message's text comes from: a context and the English text, both
// string literals. The translation tools read KADREL_TEXT as Qt's
// QT_TRANSLATE_NOOP and KADREL_TEXT_N as QT_TRANSLATE_N_NOOP
// (scripts/update-translations), so every such text reaches the
// translation files under its context, with a `//:` comment above it as
// the translators' note.
struct MessageSource {
    const char* context;
    const char* text;
};

#define KADREL_TEXT(context, text) (::Message(::MessageSource{context, text}))
// A text with %n, whose count (Message::Count) picks the plural form.
#define KADREL_TEXT_N(context, text) (::Message(::MessageSource{context, text}))

// A text for a person, handed up by the layers that have no Qt: the English
// source with its placeholders %1, %2 ... (and %n for a count), and the
// values that fill them. A value is a plain text (a path, a character, a
// printer's own words), a whole number, or a message of its own. The Qt
// layer shows it translated (TranslatedText); EnglishText gives the English
// for the command line's tests and the scripted shell. The placeholders
// carry numbers, so a translation may put the values in any order.
class Message {
public:
    struct Argument;

    Message() = default;  // no text at all
    explicit Message(MessageSource source) : context_(source.context), source_(source.text) {}

    // Text shown as it is, never translated: words that come from elsewhere.
    static Message Verbatim(std::string text);

    Message& Arg(std::string_view text) &;
    Message& Arg(const Message& message) &;
    template <typename Number,
              std::enable_if_t<std::is_integral_v<Number> && !std::is_same_v<Number, bool> &&
                                   !std::is_same_v<Number, char>,
                               int> = 0>
    Message& Arg(Number number) &
    {
        if constexpr (std::is_signed_v<Number>)
            return AddNumber(number < 0, number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number));
        else
            return AddNumber(false, static_cast<uint64_t>(number));
    }
    // On a temporary, a new value, so that nothing refers into one that is gone.
    template <typename Value>
    Message Arg(Value&& value) &&
    {
        Arg(std::forward<Value>(value));
        return std::move(*this);
    }

    // The count that %n stands for and that picks a language's plural form.
    Message& Count(int count) &;
    Message Count(int count) &&
    {
        Count(count);
        return std::move(*this);
    }

    bool empty() const { return !source_ && verbatim_.empty(); }
    const char* Context() const { return context_; }
    // The English source, or nullptr for a verbatim text.
    const char* Source() const { return source_; }
    const std::string& VerbatimText() const { return verbatim_; }
    int CountValue() const { return count_; }  // -1 when the text has no %n
    const std::vector<Argument>& Arguments() const { return arguments_; }
    // Whether this message was made from the same text as pattern.
    bool SameSource(const Message& pattern) const;
    // The message that fills placeholder %index + 1, or null when a text or
    // a number fills it or nothing does.
    const Message* MessageArgument(std::size_t index) const;

private:
    Message& AddNumber(bool negative, uint64_t magnitude);

    const char* context_ = nullptr;
    const char* source_ = nullptr;
    std::string verbatim_;
    int count_ = -1;
    std::vector<Argument> arguments_;
};

struct Message::Argument {
    enum class Kind { Text, Number, Message };
    Kind kind = Kind::Text;
    std::string text;
    bool negative = false;
    uint64_t magnitude = 0;
    std::shared_ptr<const ::Message> message;
};

// The message in English, its values put in.
std::string EnglishText(const Message& message);

// Turns a message into the text a person reads: EnglishText, or the Qt
// layer's translation, for code that prints but links no Qt.
using MessageRenderer = std::string (*)(const Message& message);

// The pattern with %1 ... %99 replaced by the arguments in one pass (so a
// value that holds "%2" stays as it is) and %n by the count when there is
// one. A placeholder without a value is left as it stands.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments, int count = -1);

// Compared and printed by their English text, as tests read them.
bool operator==(const Message& message, std::string_view english);
inline bool operator==(std::string_view english, const Message& message) { return message == english; }
inline bool operator!=(const Message& message, std::string_view english) { return !(message == english); }
inline bool operator!=(std::string_view english, const Message& message) { return !(message == english); }
bool operator==(const Message& a, const Message& b);
inline bool operator!=(const Message& a, const Message& b) { return !(a == b); }
std::ostream& operator<<(std::ostream& out, const Message& message);

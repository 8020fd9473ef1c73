/*
 * Builds Message values argument by argument and renders them into English. EnglishText turns each
 * argument into a string, recursing into nested messages, and passes the strings and the count to
 * FillPlaceholders, which replaces placeholders in one left-to-right scan. A message without a
 * source returns its verbatim text unchanged. Equality and printing both go through EnglishText.
 */
#include "message/message.h"

#include <cstring>
#include <utility>

Message Message::Verbatim(std::string text)
{
    Message message;
    message.verbatim_ = std::move(text);
    return message;
}

Message& Message::Arg(std::string_view text) &
{
    Argument argument;
    argument.text = std::string(text);
    arguments_.push_back(std::move(argument));
    return *this;
}

Message& Message::Arg(const Message& message) &
{
    Argument argument;
    argument.kind = Argument::Kind::Message;
    // make_shared copies the argument into a shared object of const type, so copies of the outer
    // message share it and later changes to the original argument never reach it.
    argument.message = std::make_shared<const Message>(message);
    arguments_.push_back(std::move(argument));
    return *this;
}

Message& Message::AddNumber(bool negative, uint64_t magnitude)
{
    Argument argument;
    argument.kind = Argument::Kind::Number;
    argument.negative = negative;
    argument.magnitude = magnitude;
    arguments_.push_back(std::move(argument));
    return *this;
}

Message& Message::Count(int count) &
{
    count_ = count;
    return *this;
}

bool Message::SameSource(const Message& pattern) const
{
    // Compares the string contents rather than the pointers, and needs both messages to have a
    // source, so two verbatim messages never match here.
    return source_ && pattern.source_ && std::strcmp(source_, pattern.source_) == 0 &&
           std::strcmp(context_, pattern.context_) == 0;
}

const Message* Message::MessageArgument(std::size_t index) const
{
    if (index >= arguments_.size() || arguments_[index].kind != Argument::Kind::Message)
        return nullptr;
    return arguments_[index].message.get();
}

std::string EnglishText(const Message& message)
{
    if (!message.Source())
        return message.VerbatimText();
    std::vector<std::string> values;
    values.reserve(message.Arguments().size());
    for (const Message::Argument& argument : message.Arguments()) {
        switch (argument.kind) {
        case Message::Argument::Kind::Text:
            values.push_back(argument.text);
            break;
        case Message::Argument::Kind::Number:
            // Rebuilt from sign and magnitude: an Arg of -5 was stored as negative with magnitude
            // 5 and is printed here as "-5".
            values.push_back((argument.negative ? "-" : "") + std::to_string(argument.magnitude));
            break;
        case Message::Argument::Kind::Message:
            values.push_back(EnglishText(*argument.message));
            break;
        }
    }
    return FillPlaceholders(message.Source(), values, message.CountValue());
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments, int count)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A % at the very end of the pattern is copied as it stands.
        if (c != '%' || i + 1 >= pattern.size()) {
            text += c;
            continue;
        }
        const char next = pattern[i + 1];
        // %n is replaced only when a count was set. With count -1 it falls through, and since n is
        // not a digit 1-9 it stays literal.
        if (next == 'n' && count >= 0) {
            text += std::to_string(count);
            ++i;
            continue;
        }
        if (next < '1' || next > '9') {
            text += c;
            continue;
        }
        std::size_t number = static_cast<std::size_t>(next - '0');
        std::size_t length = 1;
        // Two digits are read only when that number has an argument: with 12 arguments "%12" is
        // argument 12, but with 3 arguments it is argument 1 followed by a literal "2".
        if (i + 2 < pattern.size() && IsDigit(pattern[i + 2])) {
            const std::size_t two = number * 10 + static_cast<std::size_t>(pattern[i + 2] - '0');
            if (two <= arguments.size()) {
                number = two;
                length = 2;
            }
        }
        // Reached only for a one-digit number, so %5 with three arguments is copied back unchanged
        // as "%5".
        if (number > arguments.size()) {
            text += c;
            continue;
        }
        text += arguments[number - 1];
        i += length;
    }
    return text;
}

bool operator==(const Message& message, std::string_view english)
{
    return EnglishText(message) == english;
}

bool operator==(const Message& a, const Message& b)
{
    return EnglishText(a) == EnglishText(b);
}

std::ostream& operator<<(std::ostream& out, const Message& message)
{
    return out << EnglishText(message);
}

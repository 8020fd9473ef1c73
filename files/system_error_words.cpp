/*
 * Turns an errno value into the end of a sentence. Common file errors get translatable words, and
 * any other number falls back to strerror's text with its first letter lowered.
 */
#include "files/system_error_words.h"

#include <cerrno>
#include <cstring>

// Each is the end of a sentence such as "Cannot save "PATH": %2.", and so
// starts in lower case.
Message DescribeSystemError(int error)
{
    switch (error) {
    case ENOENT:
        return KADREL_TEXT("SystemError", "the folder or file does not exist");
    case ENOTDIR:
        return KADREL_TEXT("SystemError", "a part of the path is not a folder");
    case EACCES:
    // Both numbers get the same words, since to the user each means the action is not permitted
    // there.
    case EPERM:
        return KADREL_TEXT("SystemError", "you are not allowed to do this there");
    case EROFS:
        return KADREL_TEXT("SystemError", "the disk is read-only");
    case ENOSPC:
        return KADREL_TEXT("SystemError", "the disk is full");
    case EDQUOT:
        return KADREL_TEXT("SystemError", "your disk quota is used up");
    case EISDIR:
        return KADREL_TEXT("SystemError", "it is a folder, not a file");
    case ENAMETOOLONG:
        return KADREL_TEXT("SystemError", "the name is too long");
    case ELOOP:
        return KADREL_TEXT("SystemError", "it is a loop of symbolic links");
    case EIO:
        return KADREL_TEXT("SystemError", "the disk reported an input/output error");
    case EXDEV:
        return KADREL_TEXT("SystemError", "the file is on another disk than its folder");
    default:
        break;
    }
    // The C library's own words, in its own language.
    std::string text = std::strerror(error);
    // Only an ASCII capital is lowered, e.g. "Broken pipe" becomes "broken pipe". A first byte
    // outside A-Z is left as it is.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return Message::Verbatim(text);
}

/*
 * Builds the one-line text of a content problem, leaving the pointer out when empty.
 */
#include "platform/content/ContentError.h"

namespace ps {

std::string ContentError::Line() const {
    std::string line = (warning ? "content warning: " : "content error: ") + file;
    if (!pointer.empty()) line += " " + pointer;
    line += ": " + message;
    return line;
}

} // namespace ps

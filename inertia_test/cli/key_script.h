#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "key_source.h"

namespace inermo::cli {

// One step of a key script: a key for the read-key operation, or a mark at which the screen is
// captured under the mark's name.
struct ScriptStep {
    screen::Key key;
    std::string mark;  // set for a mark, key empty then

    bool is_mark() const { return !mark.empty(); }
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string error;  // empty when the whole text was understood
};

// Every character is a key of its own, except line ends, which only lay the script out. Names in
// braces stand for the other keys and for marks:
//   {enter} {space} {esc} {bs} {home} {left} {right} {end} {del} {lbrace}
//   {code:N} a one-character key of code N, {scan:N} an extended key of scan code N,
//   {shot:NAME} capture the screen as NAME (letters, digits, "-" and "_").
ParsedScript parse_key_script(std::string_view text);

}  // namespace inermo::cli

#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

/// Looks behind the screen. A member is named "Type.member", for the first component of that type
/// (an active one, if any is), or "PATH:Type.member". All throw `PlaytestError` for an unknown
/// name.
namespace test {

/// The objects and their components, one a line: all of them, or those from the end of a path down.
std::string DescribeTree(std::string_view path = {});

/// A described field or readout.
engine::Json GetField(std::string_view member);

/// A described action, with its argument as content would write it.
void CallAction(std::string_view member, const engine::Json& argument = {});

}  // namespace test

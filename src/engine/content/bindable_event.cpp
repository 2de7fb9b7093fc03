/*
 * Turns authored lists of target, action and argument into calls to be made later. `Read` checks
 * the action and argument of each entry against the target's type, so that `Call` has only to skip
 * targets that are gone. `CopyFrom` leads the calls of a copy to the copied targets.
 */
#include "engine/content/bindable_event.h"

#include <fmt/format.h>

namespace engine {
namespace {

Ref<Entity> ReadTarget(const ContentValue& content) {
  if (IsObjectReference(content.As<std::string>())) return content.As<Ref<Entity>>();
  return content.As<Ref<Asset>>();
}

}  // namespace

void Bindings::Read(const ContentValue& content, const ValueType* passed) {
  calls.clear();
  for (const ContentValue& binding : content.Items()) {
    const std::vector<ContentValue> parts = binding.Items();
    if (parts.size() != 2 && parts.size() != 3) {
      binding.Fail("expected [target, action] or [target, action, argument]");
    }
    BoundCall& call = calls.emplace_back(ReadTarget(parts[0]));
    const std::string name = parts[1].As<std::string>();
    call.action = call.target->GetTypeInfo().FindAction(name);
    if (!call.action) {
      parts[1].Fail(fmt::format("{} has no action \"{}\"", call.target->DebugName(), name));
    }

    const ValueType* parameter = call.action->parameter;
    if (parts.size() == 3) {
      if (!parameter) parts[2].Fail(name + " takes no argument");
      call.argument = parameter->make();
      // The action's parameter decides how the authored argument is read, whatever the event
      // itself passes.
      parameter->read(call.argument.get(), parts[2]);
    } else if (parameter && parameter != passed) {
      binding.Fail(name + " needs an argument");
    }
  }
}

void Bindings::CopyFrom(const Bindings& other, const CopyMap& copies) {
  calls.clear();
  for (const BoundCall& original : other.calls) {
    // This still shares the argument with `original`; the one made below replaces it, so that
    // references inside it can lead to the copies.
    BoundCall& call = calls.emplace_back(original);
    CopyValue(call.target, original.target, copies);
    if (!original.argument) continue;
    call.argument = call.action->parameter->make();
    call.action->parameter->copy(call.argument.get(), original.argument.get(), copies);
  }
}

void Bindings::Call(const void* passed) const {
  for (const BoundCall& call : calls) {
    if (!call.target) continue;
    Guarded(call.target.Get(), call.action->name,
            [&] { call.action->call(*call.target, call.argument ? call.argument.get() : passed); });
  }
}

}  // namespace engine

/*
 * Reads, writes, copies and inspects objects through the tables of a `TypeInfo`, without knowing
 * their C++ type. Each operation finds a field's address in the holder and passes it to the
 * functions of the field's value type. `CopyMap` accompanies the copying and tells which copy
 * belongs to which original entity.
 */
#include "engine/content/type_info.h"

#include <algorithm>

#include <cxxabi.h>
#include <fmt/format.h>

namespace engine {
namespace {

/// The last of that name, so that a derived type's entry hides its base's.
template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
  // Searching from the back relies on a base's entries being added before those of the derived
  // type.
  const auto found = std::find_if(infos.rbegin(), infos.rend(),
                                  [&](const Info& info) { return info.name == name; });
  return found == infos.rend() ? nullptr : &*found;
}

void ReadField(const TypeInfo& type, void* holder, std::string_view key,
               const ContentValue& value) {
  const FieldInfo* field = type.FindField(key);
  if (!field) {
    std::vector<const char*> known;
    for (const FieldInfo& other : type.fields) known.push_back(other.name);
    value.Fail(fmt::format("{} has no such field; it has {}", type.name, fmt::join(known, ", ")));
  }
  // A null leaves the field at its present value, but its key must still be a known one.
  if (!value.json.IsNull()) field->type->read(field->AddressIn(holder), value);
}

template <class IsGiven>
void CheckRequired(const TypeInfo& type, const ContentValue& whole, IsGiven isGiven) {
  for (const FieldInfo& field : type.fields) {
    if (field.isRequired && !isGiven(field.name)) {
      whole.Fail(fmt::format("{} needs the field \"{}\"", type.name, field.name));
    }
  }
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  // `__cxa_demangle` allocates its result with `malloc`, hence `free` as the deleter. It returns
  // null on failure, and the raw name is used then.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view full = demangled ? demangled.get() : type.name();
  // Looks for the last colon before any template arguments: "engine::Ref<engine::Entity>" becomes
  // "Ref<engine::Entity>". Without a colon, `npos` + 1 wraps to 0 and the whole name stays.
  return std::string(full.substr(full.rfind(':', full.find('<')) + 1));
}

// The map is indexed by entity slot and grows to the highest one seen, with null in the gaps.
void CopyMap::Add(const Entity& original, Entity& copy) {
  const std::uint32_t slot = original.GetEntityId().slot;
  if (slot >= copyBySlot.size()) copyBySlot.resize(slot + 1);
  copyBySlot[slot] = &copy;
  usedSlots.push_back(slot);
}

Entity* CopyMap::Find(EntityId original) const {
  return original.IsAlive() && original.slot < copyBySlot.size() ? copyBySlot[original.slot]
                                                                 : nullptr;
}

void CopyMap::Clear() {
  // Resets only the slots in use and keeps the vector's size, so clearing costs as much as the
  // copies made, not as the highest slot.
  for (const std::uint32_t slot : usedSlots) copyBySlot[slot] = nullptr;
  usedSlots.clear();
}

std::unique_ptr<Entity> TypeInfo::Create() const {
  if (!make) throw std::logic_error(name + " is abstract");
  std::unique_ptr<Entity> entity = make();
  // Set only after construction, so a constructor cannot rely on `typeInfo`.
  entity->typeInfo = this;
  return entity;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  return FindNamed(fields, fieldName);
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
  return FindNamed(actions, actionName);
}

std::optional<Json> TypeInfo::Inspect(Entity& target, std::string_view fieldName) const {
  // A readout hides a field of the same name.
  if (const ReadoutInfo* readout = FindNamed(readouts, fieldName)) return readout->read(target);
  if (const FieldInfo* field = FindField(fieldName)) {
    return field->type->write(field->AddressIn(&target));
  }
  return std::nullopt;
}

// For an entity type, `holder` must be the address of its `Entity` part, because `Schema` casts it
// back by way of `Entity`.
void TypeInfo::ReadFields(void* holder, std::span<const AuthoredField> authored,
                          const ContentValue& whole) const {
  for (const AuthoredField& field : authored) {
    ReadField(*this, holder, field.key, field.Value(whole.origin));
  }
  CheckRequired(*this, whole, [&](std::string_view key) {
    return std::ranges::any_of(authored, [&](const AuthoredField& field) {
      // A null does not count as given, so it cannot satisfy a required field.
      return field.key == key && !field.json.IsNull();
    });
  });
}

void TypeInfo::ReadFields(void* holder, const ContentValue& object) const {
  for (const JsonMember& member : object.Members()) {
    ReadField(*this, holder, member.key, object[member.key]);
  }
  CheckRequired(*this, object, [&](std::string_view key) { return !object.json[key].IsNull(); });
}

Json TypeInfo::WriteFields(const void* holder) const {
  Json object = Json::Object();
  for (const FieldInfo& field : fields) {
    object.Set(field.name, field.type->write(field.AddressIn(const_cast<void*>(holder))));
  }
  return object;
}

void TypeInfo::CopyFields(void* to, const void* from, const CopyMap& copies) const {
  // Goes through every entry, so a base's field is copied even if a derived type has one of the
  // same name. Both holders must be of this type.
  for (const FieldInfo& field : fields) {
    field.type->copy(field.AddressIn(to), field.AddressIn(const_cast<void*>(from)), copies);
  }
}

}  // namespace engine

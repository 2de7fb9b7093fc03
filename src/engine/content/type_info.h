#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/content_value.h"
#include "engine/scene/entity.h"

namespace engine {

/// A type's name without its namespaces and outer classes.
std::string TypeName(const std::type_info& type);

/// Which entity stands for which while a tree is being copied.
class CopyMap {
 public:
  void Add(const Entity& original, Entity& copy);
  /// Null for an entity outside the tree.
  Entity* Find(EntityId original) const;
  void Clear();

 private:
  std::vector<Entity*> copyBySlot;
  std::vector<std::uint32_t> usedSlots;
};

/// The `Codec` of one C++ type, with the type erased. There is one per type: compare addresses.
struct ValueType {
  std::shared_ptr<void> (*make)();
  void (*read)(void* value, const ContentValue& content);
  Json (*write)(const void* value);
  void (*copy)(void* to, const void* from, const CopyMap& copies);
};

/// A described data member. Its `holder` is the `Entity*`, or the address of a plain record.
struct FieldInfo {
  using MemberBytes = std::array<std::byte, sizeof(std::ptrdiff_t)>;

  void* AddressIn(void* holder) const { return locate(holder, member); }

  const char* name;
  const ValueType* type;
  bool isRequired;
  MemberBytes member;
  void* (*locate)(void* holder, const MemberBytes& member);
};

/// An operation that content can bind and messages can reach.
struct ActionInfo {
  const char* name;
  /// Null when it takes no argument.
  const ValueType* parameter;
  std::function<void(Entity& target, const void* argument)> call;
};

/// Run-time state that tools may look at, but content cannot set.
struct ReadoutInfo {
  const char* name;
  std::function<Json(Entity& target)> read;
};

/// A field's name and its value in some content file.
struct AuthoredField {
  ContentValue Value(SceneObject* origin) const { return {json, where, origin}; }

  std::string key;
  Json json;
  std::string where;
};

class Component;
class ContactListener;

/// A component that hears contacts, as both of the classes that it is.
struct ContactFaces {
  Component* component = nullptr;
  ContactListener* listener = nullptr;
};

/// What a type's `Describe` said about it.
struct TypeInfo {
  struct Hooks {
    bool start = false;
    bool physicsStep = false;
    bool update = false;
    bool lateUpdate = false;
    /// Whether it may hear contacts: false only for a described type that is no
    /// `ContactListener`, which physics then need not ask.
    bool contacts = true;
  };

  std::unique_ptr<Entity> Create() const;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const ActionInfo* FindAction(std::string_view actionName) const;
  /// The value of a field or a readout, or nothing when there is none of that name.
  std::optional<Json> Inspect(Entity& target, std::string_view fieldName) const;

  /// Fails on an unknown field, and on a required one that is missing from `whole`.
  void ReadFields(void* holder, std::span<const AuthoredField> authored,
                  const ContentValue& whole) const;
  void ReadFields(void* holder, const ContentValue& object) const;
  Json WriteFields(const void* holder) const;
  void CopyFields(void* to, const void* from, const CopyMap& copies) const;

  std::string name;
  /// Null for a record or an abstract type.
  std::unique_ptr<Entity> (*make)() = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  std::vector<ReadoutInfo> readouts;
  int order = 0;
  Hooks hooks;
  /// For a described component that hears contacts: turns it into both faces without searching
  /// its type's bases, which costs more than the rest of telling it of a contact.
  ContactFaces (*contactFaces)(Entity&) = nullptr;
};

}  // namespace engine

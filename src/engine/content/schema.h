#pragma once

#include <bit>
#include <functional>
#include <type_traits>

#include "engine/content/codec.h"

namespace engine {

class ContactListener;

/// What a type's `static void Describe(Schema<T>& schema)` fills in: the fields that content sets
/// and `Instantiate` copies, and the actions that content binds and messages reach.
template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& type) : type(type) {}

  /// Takes over all that a base class describes. A type without a `Describe` has its base's.
  template <class Base>
  void Extends() {
    static_assert(std::derived_from<T, Base> && kIsEntity,
                  "a record lists its base's fields itself");
    Base::Describe(SchemaFor(&Base::Describe, type).Self());
  }

  /// A field that keeps its default unless content says otherwise.
  template <class Value, class Class>
  void Field(const char* name, Value Class::* member) {
    AddField<Value>(name, member, false);
  }

  template <class Value, class Class>
  void Required(const char* name, Value Class::* member) {
    AddField<Value>(name, member, true);
  }

  /// Run-time state for `playtest` to print: a data member, a getter or a callable taking the `T`.
  template <class Getter>
  void Readout(const char* name, Getter getter) {
    type.readouts.push_back({name, [getter](Entity& target) {
                               return WriteValue(std::invoke(getter, static_cast<T&>(target)));
                             }});
  }

  /// A method without parameters, or a callable that takes the `T`.
  template <std::invocable<T&> Operation>
  void Action(const char* name, Operation operation) {
    type.actions.push_back({name, nullptr, [operation](Entity& target, const void*) {
                              std::invoke(operation, static_cast<T&>(target));
                            }});
  }

  /// A method with one parameter.
  template <class Result, class Class, class Parameter>
  void Action(const char* name, Result (Class::*method)(Parameter)) {
    using Plain = std::remove_cvref_t<Parameter>;
    ActionWith<std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>>(
        name, method);
  }

  /// A callable that takes the `T` and an `Argument`.
  template <class Argument, class Operation>
  void ActionWith(const char* name, Operation operation) {
    type.actions.push_back(
        {name, &kValueType<Argument>, [operation](Entity& target, const void* argument) {
           std::invoke(operation, static_cast<T&>(target), *static_cast<const Argument*>(argument));
         }});
  }

 private:
  template <class>
  friend class Schema;
  friend const TypeInfo& TypeInfoOf<T>();

  static constexpr bool kIsEntity = std::derived_from<T, Entity>;

  /// The schema that a `Describe` takes, which is a base's where it is inherited.
  template <class Described>
  static Schema<Described> SchemaFor(void (*)(Schema<Described>&), TypeInfo& type) {
    return Schema<Described>(type);
  }
  Schema& Self() { return *this; }

  template <class Value>
  void AddField(const char* name, Value T::* member, bool isRequired) {
    type.fields.push_back({name, &kValueType<Value>, isRequired,
                           std::bit_cast<FieldInfo::MemberBytes>(member), &Locate<Value>});
  }

  template <class Value>
  static void* Locate(void* holder, const FieldInfo::MemberBytes& member) {
    using Holder = std::conditional_t<kIsEntity, Entity, T>;
    return &(static_cast<T*>(static_cast<Holder*>(holder))->*std::bit_cast<Value T::*>(member));
  }

  static TypeInfo Build() {
    TypeInfo type{TypeName(typeid(T))};
    if constexpr (kIsEntity && std::is_default_constructible_v<T>) {
      type.make = []() -> std::unique_ptr<Entity> { return std::make_unique<T>(); };
    }
    if constexpr (std::derived_from<T, Component>) {
      using Inherited = void (Component::*)();
      type.order = T::kOrder;
      type.hooks = {.start = !std::same_as<decltype(&T::OnStart), Inherited>,
                    .physicsStep = !std::same_as<decltype(&T::OnPhysicsStep), Inherited>,
                    .update = !std::same_as<decltype(&T::OnUpdate), Inherited>,
                    .lateUpdate = !std::same_as<decltype(&T::OnLateUpdate), Inherited>,
                    .contacts = std::is_base_of_v<ContactListener, T>};
      if constexpr (std::is_base_of_v<ContactListener, T>) {
        type.contactFaces = [](Entity& entity) {
          T& component = static_cast<T&>(entity);
          return ContactFaces{&component, &component};
        };
      }
      if constexpr (!std::same_as<decltype(&T::Describe), decltype(&Component::Describe)>) {
        Schema(type).template Extends<Component>();
      }
    }
    static_assert(kIsEntity || std::same_as<decltype(&T::Describe), void (*)(Schema&)>,
                  "a record needs a Describe of its own");
    T::Describe(SchemaFor(&T::Describe, type).Self());
    return type;
  }

  TypeInfo& type;
};

template <class T>
const TypeInfo& TypeInfoOf() {
  static const TypeInfo type = Schema<T>::Build();
  return type;
}

}  // namespace engine

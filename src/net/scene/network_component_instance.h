#pragma once

#include "net/scene/network_scene.h"
#include "net/session/network.h"

namespace net {

/// A reference to a replicated component that can travel: send `ComponentId()`, and the receiver
/// finds its own copy, even one that is created only later.
template <class T>
class NetworkComponentInstance {
 public:
  /// Null while there is no `T` with the id.
  engine::Ref<T> Component() const {
    if (!component && Network::Scene()) {
      component = Network::Scene()->GetNetworkComponentById(componentId).template As<T>();
    }
    return component;
  }

  void SetComponent(engine::Ref<T> value) {
    component = value;
    componentId = value ? value->id : kNoComponent;
  }

  net::ComponentId ComponentId() const { return componentId; }

  void SetComponentId(net::ComponentId value) {
    componentId = value;
    component = {};
    Component();
  }

 private:
  mutable engine::Ref<T> component;
  net::ComponentId componentId = kNoComponent;
};

}  // namespace net

#pragma once

#include "engine/resources/ComponentRegistry.h"

#include <memory>

namespace engine {

class GameObject;
class Template;
class Transform;

// Builds a template's tree under parent (null: a root of the active scene), keeping the template's local
// placement and active flags. Every component of the tree has its fields and references set before any of them
// wakes. Null with one log line for a null or destroyed template; throws TemplateError (and builds nothing) when
// a component reference finds no component of its type.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent = nullptr);

// Copies a live object and its descendants under parent: names, active flags, layers, transforms, and every
// registered component with its registered fields and enabled flag. References to objects and components inside
// the copied tree point to their copies; references outside it and assets are shared. Unregistered components are
// left out with a warning; objects and components whose destruction is pending are not copied.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

} // namespace engine

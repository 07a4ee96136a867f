/*
 * Sets start-up options by name through a table that describe builds of pointers into one
 * particular MainConfig. withObject and applyOverrides look each name up there and write through
 * the entry found, so the object changes directly. They differ in how they treat an unknown name:
 * the first reports it and carries on, the second throws.
 */
#include "skill/framework/MainConfig.h"

#include "debug/Debug.h"

#include <stdexcept>

namespace quorvale {

MainConfig MainConfig::withObject(const FieldValues& fieldValues) {
    MainConfig config;
    const Type options = config.describe();
    for (const auto& [name, value] : fieldValues) {
        if (const Member* option = options.findVariable(name)) {
            option->set(value);
        } else {
            Debug::fail("MainConfig class does not declare property with the same name as argument 'fieldValues' "
                        "property '" +
                        name + "'.");
        }
    }
    return config;
}

void MainConfig::applyOverrides(const FieldValues& overrides) {
    const Type options = describe();
    // Values are set one by one: when a later pair throws, the earlier ones stay set. If a name
    // occurs twice, the last value wins.
    for (const auto& [name, value] : overrides) {
        const Member* option = options.findVariable(name);
        if (option == nullptr) {
            throw std::invalid_argument("There is no start-up option '" + name + "'.");
        }
        if (!option->isOfSameKind(value)) {
            const char* kind = option->getKind() == ValueKind::Boolean ? "true or false" : "a whole number";
            throw std::invalid_argument("The start-up option '" + name + "' takes " + kind + ".");
        }
        option->set(value);
    }
}

// An option that is not listed here cannot be set by name. The pointers refer to this object, so
// the result must not be used after the object is gone or taken to describe a copy of it.
Type MainConfig::describe() {
    return {"MainConfig",
            {
                {"gameWidth", &gameWidth},
                {"gameHeight", &gameHeight},
                {"local", &local},
                {"delaySessionStart", &delaySessionStart},
                {"stopFinishedSession", &stopFinishedSession},
                {"replayStoppedSession", &replayStoppedSession},
                {"disableScaling", &disableScaling},
                {"disableFullscreen", &disableFullscreen},
                {"maintainAspectRatio", &maintainAspectRatio},
            }};
}

} // namespace quorvale

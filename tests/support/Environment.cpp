/*
 * Changes environment variables for one test and puts them back: set records only each name's
 * first earlier value or absence, and the destructor restores or removes it.
 */
#include "tests/support/Environment.h"

#include <QtGlobal>

Environment::~Environment() {
    for (auto it = saved_.begin(); it != saved_.end(); ++it) {
        if (it.value().has_value()) qputenv(it.key().constData(), *it.value());
        else qunsetenv(it.key().constData());
    }
}

void Environment::set(const char* name, const QByteArray& value) {
    if (!saved_.contains(name))
        saved_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    if (value.isEmpty()) qunsetenv(name);
    else qputenv(name, value);
}

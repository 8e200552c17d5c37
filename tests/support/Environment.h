#pragma once
// Environment variables for one test, put back as they were when it ends.

#include <QByteArray>
#include <QHash>
#include <optional>

class Environment {
public:
    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment();

    // Sets `name` to `value`; an empty value removes the variable.
    void set(const char* name, const QByteArray& value);

private:
    QHash<QByteArray, std::optional<QByteArray>> saved_;
};

#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kw::net {

/// Named texts and numbers in the order first stored, names compared without regard to case; or one single value.
class ActionParam {
public:
    using Value = std::variant<std::string, int>;
    using Entry = std::pair<std::string, Value>;

    ActionParam() = default;
    /// ActionParam{{"testpa", command}}
    ActionParam(std::initializer_list<Entry> entries);
    /// A bag around one value, which may be none. It ignores named writes.
    static ActionParam Around(std::any value);

    void Set(std::string_view name, Value value);
    /// Null when absent.
    const Value* operator[](std::string_view name) const;

    /// The named std::string or int. Throws when it is absent or of the other type.
    template <class Type>
    const Type& Get(std::string_view name) const {
        const Type* value = std::get_if<Type>((*this)[name]);
        if (!value) ThrowMissing(name);
        return *value;
    }
    /// The named text, or none when it is absent. Throws when it is a number.
    std::optional<std::string_view> FindText(std::string_view name) const;

    bool HasValue() const { return _value.has_value(); }
    /// The single value; null when it is none or of another type.
    template <class Type>
    const Type* GetValue() const {
        return _value ? std::any_cast<Type>(&*_value) : nullptr;
    }

    const std::vector<Entry>& ToArray() const { return _param; }
    /// Visits the named values until the visitor gives false.
    void Foreach(const std::function<bool(const std::string& name, const Value& value)>& visit) const;

private:
    [[noreturn]] static void ThrowMissing(std::string_view name);

    std::vector<Entry> _param;
    std::optional<std::any> _value;
};

/// What an action decoded from its reply.
class ActionResult : public ActionParam {
public:
    using ActionParam::ActionParam;
    explicit ActionResult(ActionParam values) : ActionParam(std::move(values)) {}

    /// What an action hands over when it has no result. The game's commands never do.
    static ActionResult None();
    bool IsNone() const { return none_; }

private:
    bool none_ = false;
};

}  // namespace kw::net

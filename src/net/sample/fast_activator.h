#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace kw::net::sample {

/// Creates objects of a type chosen at run time, through constructors that were registered. Any thread may call it.
class FastActivator {
public:
    using Arguments = std::vector<std::any>;

    template <class Type, class... Parameters>
    void Register() {
        const std::scoped_lock lock(mutex_);
        constructors_[{typeid(Type), {typeid(Parameters)...}}] = [](const Arguments& args_) {
            return Construct<Type, Parameters...>(args_, std::index_sequence_for<Parameters...>());
        };
    }

    /// The first call for a type picks the constructor by its arguments, and that one serves every later call.
    /// Throws when no constructor fits.
    std::shared_ptr<void> Create(std::type_index type, const Arguments& arguments);

private:
    using Constructor = std::function<std::shared_ptr<void>(const Arguments&)>;
    using Signature = std::pair<std::type_index, std::vector<std::type_index>>;

    template <class Type, class... Parameters, std::size_t... Index>
    static std::shared_ptr<void> Construct([[maybe_unused]] const Arguments& arguments, std::index_sequence<Index...>) {
        return std::make_shared<Type>(std::any_cast<Parameters>(arguments.at(Index))...);
    }
    Constructor Choose(std::type_index type, const Arguments& arguments);

    std::mutex mutex_;
    std::map<Signature, Constructor> constructors_;
    std::map<std::type_index, Constructor> factoryCache;
};

}  // namespace kw::net::sample

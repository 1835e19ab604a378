#include "net/sample/fast_activator.h"

#include <stdexcept>

namespace kw::net::sample {

std::shared_ptr<void> FastActivator::Create(std::type_index type, const Arguments& arguments) {
    return Choose(type, arguments)(arguments);
}

FastActivator::Constructor FastActivator::Choose(std::type_index type, const Arguments& arguments) {
    const std::scoped_lock lock(mutex_);
    if (const auto cached = factoryCache.find(type); cached != factoryCache.end()) return cached->second;

    Signature signature{type, {}};
    for (const std::any& argument : arguments) signature.second.emplace_back(argument.type());
    const auto constructor = constructors_.find(signature);
    if (constructor == constructors_.end()) throw std::invalid_argument("no constructor takes these arguments");
    return factoryCache[type] = constructor->second;
}

}  // namespace kw::net::sample

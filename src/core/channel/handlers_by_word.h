#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

/// One command word, or several in braces.
struct Words {
    Words(const char* word) : list{word} {}
    Words(std::string_view word) : list{word} {}
    Words(const std::string& word) : list{word} {}
    Words(std::initializer_list<std::string_view> words) : list(words) {}

    std::vector<std::string_view> list;
};

/// The handlers of each command word, in the order in which they were added.
template <class Handler>
class HandlersByWord {
public:
    void Add(const Words& words, const Handler& handler) {
        for (const std::string_view word : words.list) handlers_[std::string(word)].push_back(handler);
    }

    /// A copy, as a handler may add another.
    std::vector<Handler> Of(std::string_view word) const {
        const auto found = handlers_.find(word);
        return found == handlers_.end() ? std::vector<Handler>() : found->second;
    }

    std::vector<std::string_view> AllWords() const {
        std::vector<std::string_view> words;
        for (const auto& entry : handlers_) words.push_back(entry.first);
        return words;
    }

private:
    std::map<std::string, std::vector<Handler>, std::less<>> handlers_;
};

}  // namespace kw::core

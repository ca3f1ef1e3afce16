#include "report/ConnectionString.h"

#include <cctype>
#include <vector>

namespace talmaro {

namespace {

// Where a password stands in a connection string, and what it is once unquoted or decoded.
struct PasswordSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string value;
};

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A URI's part with its %XX escapes decoded.
std::string percentDecoded(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// The passwords of `key = value` pairs from `at` on: a key, optional spaces, "=", optional
// spaces, then a value in single quotes (backslash escapes the next character) or up to the
// next space (a backslash escapes there too).
void keywordPasswords(const std::string& text, std::size_t at, std::vector<PasswordSpan>& spans) {
    while (at < text.size()) {
        while (at < text.size() && isSpace(text[at])) ++at;
        const std::size_t keyBegin = at;
        while (at < text.size() && text[at] != '=' && !isSpace(text[at])) ++at;
        const std::string key = text.substr(keyBegin, at - keyBegin);
        while (at < text.size() && isSpace(text[at])) ++at;
        if (at >= text.size() || text[at] != '=') return;  // not a connection string libpq takes
        ++at;
        while (at < text.size() && isSpace(text[at])) ++at;
        PasswordSpan span;
        span.begin = at;
        if (at < text.size() && text[at] == '\'') {
            for (++at; at < text.size() && text[at] != '\''; ++at) {
                if (text[at] == '\\' && at + 1 < text.size()) ++at;
                span.value += text[at];
            }
            if (at < text.size()) ++at;  // the closing quote
        } else {
            for (; at < text.size() && !isSpace(text[at]); ++at) {
                if (text[at] == '\\' && at + 1 < text.size()) ++at;
                span.value += text[at];
            }
        }
        span.end = at;
        if (key == "password") spans.push_back(span);
    }
}

// The passwords of a URI from `at` (just after "://"): the one after "user:" before "@",
// and every "password=" of the query.
void uriPasswords(const std::string& text, std::size_t at, std::vector<PasswordSpan>& spans) {
    const std::size_t authorityEnd = text.find_first_of("/?", at);
    const std::size_t userEnd = text.rfind('@', authorityEnd == std::string::npos ? std::string::npos : authorityEnd);
    if (userEnd != std::string::npos && userEnd >= at) {
        const std::size_t colon = text.find(':', at);
        if (colon != std::string::npos && colon < userEnd)
            spans.push_back({colon + 1, userEnd, percentDecoded(text.substr(colon + 1, userEnd - colon - 1))});
    }
    std::size_t query = text.find('?', at);
    if (query == std::string::npos) return;
    for (std::size_t pair = query + 1; pair < text.size();) {
        std::size_t pairEnd = text.find('&', pair);
        if (pairEnd == std::string::npos) pairEnd = text.size();
        const std::size_t equals = text.find('=', pair);
        if (equals != std::string::npos && equals < pairEnd && percentDecoded(text.substr(pair, equals - pair)) == "password")
            spans.push_back({equals + 1, pairEnd, percentDecoded(text.substr(equals + 1, pairEnd - equals - 1))});
        pair = pairEnd + 1;
    }
}

std::vector<PasswordSpan> passwords(const std::string& target) {
    std::vector<PasswordSpan> spans;
    std::size_t at = target.compare(0, 3, "PG:") == 0 ? 3 : 0;
    while (at < target.size() && isSpace(target[at])) ++at;
    for (const char* scheme : {"postgresql://", "postgres://"}) {
        if (target.compare(at, std::char_traits<char>::length(scheme), scheme) == 0) {
            uriPasswords(target, at + std::char_traits<char>::length(scheme), spans);
            return spans;
        }
    }
    if (at == 0) return spans;  // a file, not a connection
    keywordPasswords(target, at, spans);
    return spans;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string shownConnection(const std::string& target) {
    std::string shown = target;
    const std::vector<PasswordSpan> spans = passwords(target);
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
        shown.replace(span->begin, span->end - span->begin, "***");
    return shown;
}

std::string withoutPasswords(std::string message, const std::string& target) {
    for (const PasswordSpan& span : passwords(target)) {
        replaceAll(message, target.substr(span.begin, span.end - span.begin), "***");
        replaceAll(message, span.value, "***");
    }
    return message;
}

}  // namespace talmaro

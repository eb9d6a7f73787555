#pragma once

// Record objects to compact JSON text. A record declares its serialised members once with
// AIGC_JSON_HELPER(member, member, ...): that one declaration yields both the key list (the
// members' names, in order) and the member walk, so the two can never disagree.
//
//     struct Sample {
//         std::string SampleNum;
//         int PetAge = 0;
//         AIGC_JSON_HELPER(SampleNum, PetAge)
//     };
//     std::string json;
//     aigc::JsonHelper::ObjectToJson(sample, json, nullptr);   // {"SampleNum":"…","PetAge":3}
//
// Members may be std::string, int, float, bool, a declared record or a std::list of declared
// records. Each call builds its own document; nothing is shared, so any thread may call it.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace aigc {

using JsonAllocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;
using JsonValue = rapidjson::GenericValue<rapidjson::UTF8<>, JsonAllocator>;

class JsonHelperPrivate;

namespace detail {

template <typename T, typename = void> struct IsDeclaredRecord : std::false_type
{
};
template <typename T>
struct IsDeclaredRecord<
    T, std::void_t<decltype(std::declval<T &>().aigcJsonWriteMembers(
           std::declval<JsonHelperPrivate &>(), std::declval<JsonValue &>(), std::declval<JsonAllocator &>()))>>
    : std::true_type
{
};

template <typename T> struct IsRecordList : std::false_type
{
};
template <typename T, typename A> struct IsRecordList<std::list<T, A>> : IsDeclaredRecord<T>
{
};

} // namespace detail

class JsonHelperPrivate
{
public:
    // The keys of a key list: split at commas, blanks (the space character only) trimmed, then
    // double quotes trimmed from a piece that is not empty. A comma at the very end adds no key.
    static std::vector<std::string> GetKeys(const std::string &keyList)
    {
        std::vector<std::string> keys;
        std::string::size_type start = 0;
        while (start <= keyList.size()) {
            std::string::size_type comma = keyList.find(',', start);
            const bool last = comma == std::string::npos;
            if (last)
                comma = keyList.size();
            std::string piece = trimmed(keyList.substr(start, comma - start), ' ');
            if (!piece.empty())
                piece = trimmed(piece, '"');
            if (!(last && piece.empty() && !keys.empty()))
                keys.push_back(piece);
            if (last)
                break;
            start = comma + 1;
        }
        return keys;
    }

    template <typename M>
    bool GetMembers(const std::vector<std::string> &keys, int index, JsonValue &object, JsonAllocator &allocator,
                    M &member)
    {
        if (index < 0 || index >= static_cast<int>(keys.size())) {
            m_message = "no key for member " + std::to_string(index);
            return false;
        }
        const std::string &key = keys[static_cast<std::size_t>(index)];
        JsonValue value;
        if constexpr (std::is_same_v<M, std::string>) {
            value.SetString(member.data(), static_cast<rapidjson::SizeType>(member.size()), allocator);
        } else if constexpr (std::is_same_v<M, bool>) {
            value.SetBool(member);
        } else if constexpr (std::is_same_v<M, int>) {
            value.SetInt(member);
        } else if constexpr (std::is_same_v<M, float>) {
            // The writer has no form for NaN or infinities and would cut the text short there.
            if (std::isfinite(member))
                value.SetDouble(static_cast<double>(member));
        } else if constexpr (detail::IsDeclaredRecord<M>::value) {
            value.SetObject();
            if (!member.aigcJsonWriteMembers(*this, value, allocator)) {
                m_message = "[" + key + "] " + m_message;
                return false;
            }
        } else if constexpr (detail::IsRecordList<M>::value) {
            value.SetArray();
            for (auto &element : member) {
                JsonValue item(rapidjson::kObjectType);
                if (!element.aigcJsonWriteMembers(*this, item, allocator)) {
                    m_message = "[" + key + "] " + m_message;
                    return false;
                }
                value.PushBack(item, allocator);
            }
        } else {
            static_assert(sizeof(M) == 0, "member type has no JSON form");
        }
        // A key occurs once in an object and holds the value written last; erasing (not
        // removing) keeps the order of the other members.
        auto existing = object.FindMember(key.c_str());
        if (existing != object.MemberEnd())
            object.EraseMember(existing);
        JsonValue name(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
        object.AddMember(name, value, allocator);
        return true;
    }

    template <typename M1, typename M2, typename... Rest>
    bool GetMembers(const std::vector<std::string> &keys, int index, JsonValue &object, JsonAllocator &allocator,
                    M1 &m1, M2 &m2, Rest &...rest)
    {
        if (!GetMembers(keys, index, object, allocator, m1))
            return false;
        return GetMembers(keys, index + 1, object, allocator, m2, rest...);
    }

    const std::string &message() const { return m_message; }

private:
    static std::string trimmed(const std::string &text, char c)
    {
        const auto first = text.find_first_not_of(c);
        if (first == std::string::npos)
            return std::string();
        const auto last = text.find_last_not_of(c);
        return text.substr(first, last - first + 1);
    }

    std::string m_message;
};

class JsonHelper
{
public:
    // True: json holds the compact JSON of object. False: json is untouched and *message (when
    // given) says which member failed, outermost key first.
    template <typename T> static bool ObjectToJson(T &object, std::string &json, std::string *message)
    {
        static_assert(detail::IsDeclaredRecord<T>::value, "declare the record's members");
        rapidjson::GenericDocument<rapidjson::UTF8<>, JsonAllocator> document;
        document.SetObject();
        JsonHelperPrivate helper;
        if (!object.aigcJsonWriteMembers(helper, document, document.GetAllocator())) {
            if (message)
                *message = helper.message();
            return false;
        }
        rapidjson::GenericStringBuffer<rapidjson::UTF8<>> buffer;
        rapidjson::Writer<rapidjson::GenericStringBuffer<rapidjson::UTF8<>>> writer(buffer);
        document.Accept(writer);
        json.assign(buffer.GetString(), buffer.GetSize());
        return true;
    }
};

} // namespace aigc

// Declares a record's serialised members, in order; each is written under its own name.
#define AIGC_JSON_HELPER(...)                                                                                          \
    static const char *aigcJsonKeyList()                                                                               \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    bool aigcJsonWriteMembers(aigc::JsonHelperPrivate &helper, aigc::JsonValue &object,                                \
                              aigc::JsonAllocator &allocator)                                                          \
    {                                                                                                                  \
        return helper.GetMembers(aigc::JsonHelperPrivate::GetKeys(aigcJsonKeyList()), 0, object, allocator,            \
                                 __VA_ARGS__);                                                                         \
    }

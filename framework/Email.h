/*
 * Describes a mail and its attachments as plain data. Each record names its fields in one
 * VisitFields list, which a visitor walks in a fixed order. A new member has to be added to that
 * list as well, or visitors will not see it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

// Mail records: the cloud document fields and the stored JSON keys are the member names.
enum class EmailStatus { None = 0, Unread = 1, Read = 2, Received = 3, Delete = 4 };
enum class EmailLocation { None = 0, Player = 1, System = 2 };

// One attachment.
struct EmailInfo {
    int32_t itemId = 0;  // an EItemType value
    int32_t number = 0;
    bool operator==(const EmailInfo&) const = default;

    // Self is deduced as const or non-const, so the same list can serve a visitor that reads the
    // record and one that fills it.
    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("itemId", r.itemId);
        v("number", r.number);
    }
};

struct Email {
    std::string bodys;
    int32_t edate = 0;
    std::string emailId;
    std::vector<EmailInfo> enclosure;
    // Expiry since 1970-01-01 UTC: seconds below 10,000,000,000, else milliseconds.
    int64_t etime = 0;
    std::string sender;
    int32_t showDownLoad = 0;
    int32_t showFanPage = 0;
    int64_t stime = 0;
    std::string title;
    int32_t types = 0;
    // Starts at 0, which is None, so Unread (1) has to be set explicitly.
    int32_t status = 0;  // an EmailStatus value
    // Compares every member, so a mail whose status changed no longer equals its earlier copy.
    bool operator==(const Email&) const = default;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("bodys", r.bodys);
        v("edate", r.edate);
        v("emailId", r.emailId);
        v("enclosure", r.enclosure);
        v("etime", r.etime);
        v("sender", r.sender);
        v("showDownLoad", r.showDownLoad);
        v("showFanPage", r.showFanPage);
        v("stime", r.stime);
        v("title", r.title);
        v("types", r.types);
        v("status", r.status);
    }
};

void to_json(Engine::Json& j, const EmailInfo& v);
void from_json(const Engine::Json& j, EmailInfo& v);
void to_json(Engine::Json& j, const Email& v);
void from_json(const Engine::Json& j, Email& v);

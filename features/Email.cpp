/*
 * Converts mails and their attachments to and from JSON, one key per field. The key strings are
 * the names used in stored data, so each must be the same in the writing and the reading function,
 * and renaming one cuts existing data off from its field.
 */
#include "features/Email.h"

#include "framework/JsonField.h"

using Framework::JsonField::Read;
using Framework::JsonField::Write;

void to_json(Engine::Json& j, const EmailInfo& v) {
    // Starting from a fresh object discards whatever j held before.
    j = Engine::Json::object();
    Write(j, "itemId", v.itemId);
    Write(j, "number", v.number);
}

void from_json(const Engine::Json& j, EmailInfo& v) {
    Read(j, "itemId", v.itemId);
    Read(j, "number", v.number);
}

void to_json(Engine::Json& j, const Email& v) {
    j = Engine::Json::object();
    Write(j, "bodys", v.bodys);
    Write(j, "edate", v.edate);
    Write(j, "emailId", v.emailId);
    Write(j, "enclosure", v.enclosure);
    Write(j, "etime", v.etime);
    Write(j, "sender", v.sender);
    Write(j, "showDownLoad", v.showDownLoad);
    Write(j, "showFanPage", v.showFanPage);
    Write(j, "stime", v.stime);
    Write(j, "title", v.title);
    Write(j, "types", v.types);
    Write(j, "status", v.status);
}

void from_json(const Engine::Json& j, Email& v) {
    Read(j, "bodys", v.bodys);
    Read(j, "edate", v.edate);
    Read(j, "emailId", v.emailId);
    // EmailDataMgr::FromDocument removes this key before its field read and converts the
    // attachments one by one, so that a bad entry does not cost the whole mail.
    Read(j, "enclosure", v.enclosure);
    Read(j, "etime", v.etime);
    Read(j, "sender", v.sender);
    Read(j, "showDownLoad", v.showDownLoad);
    Read(j, "showFanPage", v.showFanPage);
    Read(j, "stime", v.stime);
    Read(j, "title", v.title);
    Read(j, "types", v.types);
    Read(j, "status", v.status);
}

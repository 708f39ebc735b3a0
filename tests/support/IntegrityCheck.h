#pragma once
// What SQLite's own check says of a store file after a killed writer: "ok", or why not.
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace testing_support {

inline std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &statement, nullptr);
        answer = sqlite3_step(statement) == SQLITE_ROW
                     ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                     : sqlite3_errmsg(connection);
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return answer;
}

}  // namespace testing_support

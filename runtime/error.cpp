/*
 * Puts failures into sentences for the operator. System error codes are gathered into a few error
 * numbers, each with a sentence that names the path, and the summary joins number, sentence and
 * aftermath in one line.
 */
#include "runtime/error.h"

#include <cerrno>
#include <system_error>

namespace jc {

std::string Error::summary() const {
    const std::string sentence = "Error " + std::to_string(static_cast<int>(number_)) + ": " + what();
    // A missing file gives "Error 53: The file X is missing."; an aftermath follows after two
    // blanks.
    return aftermath_.empty() ? sentence : sentence + "  " + aftermath_;
}

Error file_error(const std::string& path, int errno_value) {
    switch (errno_value) {
        case ENOENT:
        case ENOTDIR: return {ErrorNumber::file_missing, "The file " + path + " is missing."};
        case EEXIST: return {ErrorNumber::file_exists, "The file " + path + " already exists."};
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return {ErrorNumber::disk_full, "The disk is full: " + path + " could not be written."};
        case EACCES:
        case EPERM:
        case EROFS:
            return {ErrorNumber::no_permission,
                    "No permission: " + path + " or its directory is read-only or closed to this user."};
        default:
            // Codes without a case of their own share one number, so the system's own wording is
            // added to tell them apart.
            return {ErrorNumber::disk_failed,
                    "The file " + path + " could not be used: " + std::generic_category().message(errno_value) + "."};
    }
}

Error error_after_writing(const std::string& path, int errno_value) {
    // mark_stored returns a reference to the temporary, and the result is copied from it before
    // the temporary is gone.
    return Error(ErrorNumber::disk_failed, "The disk reported an error as it finished writing " + path + ": " +
                                               std::generic_category().message(errno_value) + ".")
        .mark_stored();
}

}  // namespace jc

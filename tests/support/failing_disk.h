#pragma once
// A disk that fails SQLite's database files, for one scope: while this lives,
// every connection opened goes through a file system that stands over the
// usual one and, for main database files, fails what it is told to: opening
// for writing (the file is opened for reading only, as SQLite does on its own
// when the system fails that open with EIO) and reading (SQLite's disk I/O
// error). Each fault happens as many times as it is given, then the disk
// works again.
#include <sqlite3.h>

#include <string_view>

namespace testing_support {

class FailingDisk {
public:
    struct Faults {
        int writableOpens = 0;  // opens for writing that come out read-only
        int reads = 0;          // reads that fail
        int doneDeletes = 0;    // journal removals done and reported failed
    };

    explicit FailingDisk(Faults faults) : faults_(faults) {
        under_ = sqlite3_vfs_find(nullptr);
        vfs_ = *under_;
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + under_->szOsFile;
        vfs_.zName = "kasavel-failing-disk";
        vfs_.pAppData = this;
        vfs_.xOpen = open;
        vfs_.xDelete = remove;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FailingDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(under_, 1);
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // What is left of the faults given.
    const Faults& left() const { return faults_; }

private:
    // The file as SQLite sees it: these methods, the usual file behind them.
    struct File {
        sqlite3_file base;
        FailingDisk* disk;
        sqlite3_file* under() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static FailingDisk& diskOf(sqlite3_vfs* vfs) { return *static_cast<FailingDisk*>(vfs->pAppData); }
    static File& fileOf(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        FailingDisk& disk = diskOf(vfs);
        File& file = fileOf(f);
        const bool main = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        if (main && (flags & SQLITE_OPEN_READWRITE) && disk.faults_.writableOpens > 0) {
            --disk.faults_.writableOpens;
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = disk.under_->xOpen(disk.under_, name, file.under(), flags, outFlags);
        if (rc != SQLITE_OK) {
            f->pMethods = nullptr;
            return rc;
        }
        file.disk = &disk;
        disk.wrap(main);
        f->pMethods = main ? &disk.methods_ : &disk.plainMethods_;
        return SQLITE_OK;
    }

    static int remove(sqlite3_vfs* vfs, const char* name, int syncFolder) {
        FailingDisk& disk = diskOf(vfs);
        const int rc = disk.under_->xDelete(disk.under_, name, syncFolder);
        const std::string_view file(name);
        if (rc != SQLITE_OK || !file.ends_with("-journal") || disk.faults_.doneDeletes == 0) return rc;
        --disk.faults_.doneDeletes;
        return SQLITE_IOERR_DELETE;
    }

    // The usual file's methods, each passed on; reads of a main database may fail.
    void wrap(bool main) {
        sqlite3_io_methods& m = main ? methods_ : plainMethods_;
        if (m.iVersion != 0) return;
        m.iVersion = 1;
        m.xClose = [](sqlite3_file* f) { return fileOf(f).under()->pMethods->xClose(fileOf(f).under()); };
        m.xRead = main ? +[](sqlite3_file* f, void* to, int n, sqlite3_int64 at) {
            File& file = fileOf(f);
            if (file.disk->faults_.reads > 0) {
                --file.disk->faults_.reads;
                return SQLITE_IOERR_READ;
            }
            return file.under()->pMethods->xRead(file.under(), to, n, at);
        }
                       : +[](sqlite3_file* f, void* to, int n, sqlite3_int64 at) {
                             return fileOf(f).under()->pMethods->xRead(fileOf(f).under(), to, n, at);
                         };
        m.xWrite = [](sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
            return fileOf(f).under()->pMethods->xWrite(fileOf(f).under(), from, n, at);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return fileOf(f).under()->pMethods->xTruncate(fileOf(f).under(), size);
        };
        m.xSync = [](sqlite3_file* f, int flags) { return fileOf(f).under()->pMethods->xSync(fileOf(f).under(), flags); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return fileOf(f).under()->pMethods->xFileSize(fileOf(f).under(), size);
        };
        m.xLock = [](sqlite3_file* f, int lock) { return fileOf(f).under()->pMethods->xLock(fileOf(f).under(), lock); };
        m.xUnlock = [](sqlite3_file* f, int lock) {
            return fileOf(f).under()->pMethods->xUnlock(fileOf(f).under(), lock);
        };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return fileOf(f).under()->pMethods->xCheckReservedLock(fileOf(f).under(), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return fileOf(f).under()->pMethods->xFileControl(fileOf(f).under(), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) { return fileOf(f).under()->pMethods->xSectorSize(fileOf(f).under()); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return fileOf(f).under()->pMethods->xDeviceCharacteristics(fileOf(f).under());
        };
    }

    Faults faults_;
    sqlite3_vfs* under_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{}, plainMethods_{};
};

}  // namespace testing_support

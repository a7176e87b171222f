// A program folder of its own for a bench that runs the CLI, over the build's stores
// (linked, never written) with the build's tools, so nothing is written into the build's.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace szt::bench {

struct BenchProgramFolder {
    std::filesystem::path root;
    BenchProgramFolder(const std::filesystem::path& app, std::initializer_list<const char*> tools) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "szt-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "AppData/Tools");
        fs::create_directories(root / "AppData/temp/png");
        fs::create_directories(root / "ExportFileFolder");
        for (const char* shared : {"Common", "Resource", "UserData"})
            fs::create_directory_symlink(app / "AppData" / shared, root / "AppData" / shared);
        for (const auto& e : fs::directory_iterator(app / "AppData/temp"))
            if (e.is_regular_file() && e.path().extension() == ".png")
                fs::copy_file(e.path(), root / "AppData/temp" / e.path().filename());
        for (const char* tool : tools) fs::create_symlink(app / "AppData/Tools" / tool, root / "AppData/Tools" / tool);
    }
    ~BenchProgramFolder() { std::filesystem::remove_all(root); }
    BenchProgramFolder(const BenchProgramFolder&) = delete;
    BenchProgramFolder& operator=(const BenchProgramFolder&) = delete;
};

}  // namespace szt::bench

#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace tribulo::testing {

// What a run of a program gave.
struct Run {
    int status = -1;
    std::string out, err;
};

inline std::string Quoted(const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with the arguments and the environment's additions
// ("NAME=value" words), without a display, in the shell; its outputs are
// kept in files under `scratch`.
inline Run RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const std::string& scratch) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY";
    for (const std::string& e : environment) command += " " + Quoted(e);
    command += " " + Quoted(program);
    for (const std::string& a : arguments) command += " " + Quoted(a);
    const std::string out = scratch + "/out", err = scratch + "/err";
    command += " >" + Quoted(out) + " 2>" + Quoted(err) + " </dev/null";
    Run run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

inline std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace tribulo::testing

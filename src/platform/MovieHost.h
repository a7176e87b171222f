#pragma once
/// A host of stroke movies (docs/stroke-movie-format.md): a window area that shows one movie
/// and recolours its clips on request. The core speaks to it in the movie's own terms: it
/// loads a movie file and sends ExternalInterface requests (`<invoke name="SetMovieColor" …>`,
/// see MovieRequest.h), exactly as a player of the original movies would receive them.
///
///   host.LoadMovie(0, "/…/AppData/Common/Blank.swf");
///   host.LoadMovie(0, "/…/AppData/temp/HanZiShow.swf");
///   host.CallFunction(R"(<invoke name="SetMovieColor" returntype="xml"><arguments>)"
///                     "<string>037</string><string>0</string>…</arguments></invoke>");
#include <string>

namespace szt {

class MovieHost {
public:
    virtual ~MovieHost() = default;
    /// Shows the movie file at `path` on `layer` (always 0), replacing what was shown; every
    /// clip takes its initial colour. A file that is missing or is not a stroke movie leaves
    /// the host empty.
    virtual void LoadMovie(int layer, const std::string& path) = 0;
    /// Hands one request to the movie and returns its answer (empty: none). A request the
    /// movie cannot honour, or a clip it does not have, changes nothing. Never throws.
    virtual std::string CallFunction(const std::string& request) = 0;
};

}  // namespace szt

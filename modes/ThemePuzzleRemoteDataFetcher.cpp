#include "modes/ThemePuzzleRemoteDataFetcher.h"

ThemePuzzleRemoteDataFetcher& ThemePuzzleRemoteDataFetcher::DefaultInstance() {
    static ThemePuzzleRemoteDataFetcher instance;
    return instance;
}

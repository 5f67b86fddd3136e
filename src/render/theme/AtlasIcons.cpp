#include "render/theme/IconPaths.hpp"

namespace kobble::render::Icons {

void addAtlasIcons(IconTable& icons) {
    const IconTable atlas{
        // Two peaks, the nearer one in front, with a cap of snow cut out of it.
        {"mountain.2.fill",
         {{"M1.5 19.5 L8.5 8 L12.2 14 L15.5 9 L22.5 19.5 Z "
           "M8.5 8 L6.4 11.5 L7.7 11 L8.5 12 L9.4 11 L10.6 11.5 Z",
           true}}},
        {"lightbulb.fill",
         {{"M12 2.5 A6.5 6.5 0 0 0 8.2 14.3 C8.9 14.9 9.3 15.7 9.3 16.6 H14.7 C14.7 15.7 15.1 14.9 15.8 14.3 "
           "A6.5 6.5 0 0 0 12 2.5 Z",
           true},
          {"M9.5 18.5 H14.5 M10.5 21 H13.5"}}},
        // A rounded crown on a trunk.
        {"tree.fill",
         {{"M12 2 C8 2 5.5 5 5.5 8.5 C5.5 12 8 14.5 11 14.8 V21.5 H13 V14.8 C16 14.5 18.5 12 18.5 8.5 "
           "C18.5 5 16 2 12 2 Z",
           true}}},
        {"sailboat.fill",
         {{"M11 2.5 V15 H3.5 Z", true},
          {"M12.8 4 C16.5 6.5 19 10.5 19.5 15 H12.8 Z", true},
          {"M2.5 17 H21.5 L18.8 21 H5.2 Z", true}}},
        // A leaf with its vein cut out.
        {"leaf.fill",
         {{"M20.5 3.5 C11 3.5 4.5 7.5 4.5 14 C4.5 16.2 5.3 18 6.6 19.4 L4 22 L5.2 23 L7.8 20.4 "
           "C9.2 21.5 11 22 13 22 C19 22 20.5 14 20.5 3.5 Z "
           "M16.5 7.5 L8.4 18.6 L9.5 19.4 L17.6 8.3 Z",
           true}}},
        {"beach.umbrella.fill",
         {{"M12 3 C6.8 3 2.8 6.8 2.5 11.5 C3.5 10.6 4.8 10.1 6.2 10.1 C7.6 10.1 8.9 10.6 9.9 11.5 "
           "C10.5 10.9 11.2 10.5 12 10.3 C12.8 10.5 13.5 10.9 14.1 11.5 C15.1 10.6 16.4 10.1 17.8 10.1 "
           "C19.2 10.1 20.5 10.6 21.5 11.5 C21.2 6.8 17.2 3 12 3 Z",
           true},
          {"M12 11 V20.5 M4 21 H20"}}},
        // A ferry: a cabin with windows on a hull, over a wave.
        {"ferry.fill",
         {{"M7.5 5 H16.5 V9.5 H7.5 Z M9 6.3 V8.2 H11 V6.3 Z M13 6.3 V8.2 H15 V6.3 Z", true},
          {"M3 11 H21 L18.6 17 H5.4 Z", true},
          {"M2.5 20 C4.5 18.8 6.5 18.8 8.5 20 C10.5 21.2 13.5 21.2 15.5 20 C17.5 18.8 19.5 18.8 21.5 20"}}},
        // The atlas page's own: an invented world, the expand button and the send button.
        {"location.slash",
         {{"M12 21 C8 16.5 5.5 13 5.5 9.5 A6.5 6.5 0 0 1 18.5 9.5 C18.5 13 16 16.5 12 21 Z "
           "M14.4 9.5 A2.4 2.4 0 1 0 9.6 9.5 A2.4 2.4 0 1 0 14.4 9.5 Z"},
          {"M4 3.5 L20 19.5"}}},
        {"arrow.up.left.and.arrow.down.right",
         {{"M4 10.5 V4 H10.5 M4 4 L10 10 M20 13.5 V20 H13.5 M20 20 L14 14"}}},
        {"suitcase",
         {{"M4 8 H20 A1.5 1.5 0 0 1 21.5 9.5 V18.5 A1.5 1.5 0 0 1 20 20 H4 A1.5 1.5 0 0 1 2.5 18.5 V9.5 "
           "A1.5 1.5 0 0 1 4 8 Z M9 8 V5.5 A1 1 0 0 1 10 4.5 H14 A1 1 0 0 1 15 5.5 V8 M8 8 V20 M16 8 V20"}}},
    };
    icons.insert(atlas.begin(), atlas.end());
}

} // namespace kobble::render::Icons

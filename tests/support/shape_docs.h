#pragma once
// Small shape catalogue documents for the readers' tests: a valid document with every list, around the
// shapes (and any extra members) a case gives.
#include <string>

namespace TestSupport::ShapeDocs {

inline std::string Doc(const std::string& shapes, const std::string& extra = "") {
  return R"({"shapes": [)" + shapes + R"(],
    "shapeBlockList": {"name": "A", "weights": [[0, 1], [1, 1]]},
    "shapeBlockList_Plus": {"name": "B", "weights": [[0, 1], [1, 1]]},
    "listShapeList": [{"name": "C0", "weights": [[0, 1], [1, 1]]}, {"name": "C1", "weights": [[0, 1], [1, 1]]},
                      {"name": "C2", "weights": [[0, 1], [1, 1]]}, {"name": "C3", "weights": [[0, 1], [1, 1]]},
                      {"name": "C4", "weights": [[0, 1], [1, 1]]}, {"name": "C5", "weights": [[0, 1], [1, 1]]}],
    "destructBlocks": {"name": "D", "weights": [[0, 1], [1, 1]]})" +
         extra + "}";
}
inline const std::string kSingle = R"({"id": 0, "type": "shape1", "blocks": [[0, 0]]})";
inline const std::string kDomino = R"({"id": 1, "type": "shape2_1", "blocks": [[0, 0], [0, 1]]})";

}  // namespace TestSupport::ShapeDocs

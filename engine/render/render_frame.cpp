/*
 * Lines and text are stored as an offset and a length into one shared buffer, so the buffer can
 * grow and move without breaking items already added. The offset is therefore read before the
 * append, and it holds until Clear.
 */
#include "engine/render/render_frame.h"

namespace engine {

void RenderFrame::Clear() {
  meshes.clear();
  blobShadows.clear();
  billboards.clear();
  linePoints.clear();
  lines.clear();
  worldQuads.clear();
  ui.clear();
  text.clear();
  uiVertices.clear();
}

void RenderFrame::AddLine(std::span<const Vec3> points, float width, Color color) {
  LineStrip strip;
  strip.firstPoint = static_cast<uint32_t>(linePoints.size());
  strip.pointCount = static_cast<uint32_t>(points.size());
  strip.width = width;
  strip.color = color;
  linePoints.insert(linePoints.end(), points.begin(), points.end());
  lines.push_back(strip);
}

void RenderFrame::AddText(std::string_view characters, TextRun run) {
  run.textOffset = static_cast<uint32_t>(text.size());
  run.textLength = static_cast<uint32_t>(characters.size());
  text.append(characters);
  ui.emplace_back(run);
}

std::string_view RenderFrame::TextOf(const TextRun& run) const {
  // substr throws when the offset is past the end but clamps an overlong length, so only the
  // offset needs a check.
  if (run.textOffset > text.size()) return {};
  return std::string_view(text).substr(run.textOffset, run.textLength);
}

}  // namespace engine

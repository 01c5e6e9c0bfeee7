#pragma once
// FramePacer: the display rate of a frame loop. It keeps a deadline for the next frame and moves it
// on by one period per frame, from where it was or from now if that has already passed
// (next = max(next + period, now)), so a stall costs one late frame and leaves no debt of short frames
// behind it. It only computes; the loop does the waiting, so a fake clock can drive it in tests.
namespace Engine {

/// Deadline maths of one frame per display refresh.
class FramePacer {
 public:
  /// The refresh rate assumed where the display reports none.
  static constexpr int kDefaultRefreshHz = 60;

  /// The frame period of a display refresh rate in Hz; that of 60 Hz where the rate reads 0 or less.
  static double PeriodOf(int refreshHz);

  /// A pacer of one frame per period seconds (60 Hz when the period is not positive).
  explicit FramePacer(double period = 1.0 / kDefaultRefreshHz);
  /// Changes the period (the window moved to another display); the current deadline stays.
  void SetPeriod(double seconds);
  /// Seconds per frame.
  double period() const { return period_; }
  /// Starts the deadline at now: the first frame is due at once.
  void Start(double now);
  /// Marks the frame finished at now (after its present): the next is due one period after this one was.
  void FrameDone(double now);
  /// When the next frame is due, on the clock the loop passes in.
  double Deadline() const { return next_; }
  /// Seconds from now until the next frame is due; 0 when it is due already.
  double Remaining(double now) const;

 private:
  double period_;
  double next_ = 0;
};

}  // namespace Engine

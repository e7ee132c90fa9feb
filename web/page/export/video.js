// The timelapse as a video: the frames painted on a canvas, recorded as they are shown by the
// browser's MediaRecorder into WebM. Recording takes as long as the video lasts.

const VideoType = 'video/webm';

// Whether this browser records a canvas as WebM; where it does not, no video is offered.
export function canRecordVideo() {
  return typeof MediaRecorder !== 'undefined' &&
    typeof HTMLCanvasElement.prototype.captureStream === 'function' &&
    MediaRecorder.isTypeSupported(VideoType);
}

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// The video, or null where `stillWanted()` says it no longer is. `paint(i)` paints frame i on
// `canvas`, which is then shown `delays[i]` milliseconds; `progress(n)` hears how many frames
// are done.
export async function recordVideo(canvas, paint, delays, { progress, stillWanted }) {
  // No frame is taken but those asked for: each painted frame once.
  const stream = canvas.captureStream(0);
  const [track] = stream.getVideoTracks();
  // The standard asks the track for a frame; Firefox asks the stream.
  const takeFrame = track.requestFrame ? () => track.requestFrame() : () => stream.requestFrame();
  const recorder = new MediaRecorder(stream, { mimeType: VideoType });
  const chunks = [];
  recorder.addEventListener('dataavailable', (event) => {
    if (event.data.size > 0) chunks.push(event.data);
  });
  const stopped = new Promise((resolve) => recorder.addEventListener('stop', resolve));
  recorder.start();
  let wanted = true;
  for (let frame = 0; frame < delays.length && wanted; ++frame) {
    paint(frame);
    takeFrame();
    progress(frame + 1);
    await sleep(delays[frame]);
    wanted = stillWanted();
  }
  // The last frame once more at its end, so that its time is in the video too.
  takeFrame();
  recorder.stop();
  await stopped;
  track.stop();
  return wanted ? new Blob(chunks, { type: VideoType }) : null;
}
